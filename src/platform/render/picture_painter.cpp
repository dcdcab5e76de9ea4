#include "platform/render/picture_painter.h"

#include <SDL.h>

#include <algorithm>

namespace volley::platform {

namespace {

// Helpers besides the calling thread. The browser build has no threads: the
// page paints everything on its one thread.
std::size_t HelperThreads(std::size_t recipes) {
#ifdef __EMSCRIPTEN__
    (void)recipes;
    return 0;
#else
    // A few helpers paint the largest pictures side by side, and the largest one
    // bounds the time anyway; more only crowd the thread that opens the window
    // meanwhile, off its core and out of the page tables.
    constexpr std::size_t kMostHelpers = 4;
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return std::min({cores - 1, kMostHelpers, recipes > 0 ? recipes - 1 : 0});
#endif
}

}  // namespace

PictureJob::PictureJob(std::vector<PictureRecipe> recipes, std::optional<PictureCacheFile> cache)
    : recipes_(std::move(recipes)),
      pictures_(recipes_.size()),
      failures_(recipes_.size()),
      cache_(std::move(cache)),
      // SDL keeps one description per pixel format, shared by every surface
      // of that format. Made here, before any helper starts, every helper's
      // pictures share the one this thread made.
      sharedFormat_(SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32)) {
#ifndef __EMSCRIPTEN__
    if (cache_) {
        try {
            lead_ = std::thread([this] {
                ReadOrPaint();
                SDL_TLSCleanup();  // SDL frees its per-thread data only for threads it made
            });
            return;
        } catch (...) {
            cache_.reset();  // no thread to read it on: paint as without one
        }
    }
#else
    cache_.reset();
#endif
    StartHelpers();
}

PictureJob::~PictureJob() {
    // No recipe is started once the job goes; the running ones are waited
    // for. Keeping the pictures for the next run is given up: that run paints.
    next_ = recipes_.size();
    stopping_ = true;
    if (lead_.joinable()) lead_.join();
    JoinHelpers();
    if (sharedFormat_) SDL_FreeFormat(sharedFormat_);
}

void PictureJob::StartHelpers() {
    const std::size_t helpers = HelperThreads(recipes_.size());
    try {
        for (std::size_t i = 0; i < helpers; ++i) {
            helpers_.emplace_back([this] {
                PaintUntilNoneLeft();
                SDL_TLSCleanup();
            });
        }
    } catch (...) {
        // Fewer helpers than asked for: the ones running and the caller paint the rest.
    }
}

void PictureJob::PaintUntilNoneLeft() {
    for (std::size_t i = next_++; i < recipes_.size(); i = next_++) {
        try {
            PaintedImage image = recipes_[i].paint();
            pictures_[i].emplace(std::string(recipes_[i].name), std::move(image.pixels), image.sliceBorder);
        } catch (...) {
            failures_[i] = std::current_exception();
        }
    }
}

void PictureJob::JoinHelpers() {
    for (std::thread& helper : helpers_) helper.join();
    helpers_.clear();
}

bool PictureJob::Whole() const {
    return std::all_of(pictures_.begin(), pictures_.end(), [](const auto& picture) { return picture.has_value(); });
}

void PictureJob::MarkReady() {
    {
        std::lock_guard lock(readyMutex_);
        ready_ = true;
    }
    readyChanged_.notify_all();
}

// The lead helper: the cache file's pictures, or painted ones and a new file.
void PictureJob::ReadOrPaint() {
    std::vector<std::string_view> names;
    for (const PictureRecipe& recipe : recipes_) names.push_back(recipe.name);
    if (std::optional<std::vector<Picture>> read = ReadPictureCache(*cache_, names)) {
        for (std::size_t i = 0; i < read->size(); ++i) pictures_[i].emplace(std::move((*read)[i]));
        next_ = recipes_.size();
        fromCache_ = true;
        MarkReady();
        return;
    }
    StartHelpers();
    PaintUntilNoneLeft();
    JoinHelpers();
    // Encoded before the pictures are handed over: the caller moves them then.
    std::vector<char> bytes;
    if (Whole()) {
        std::vector<const Picture*> painted;
        for (const auto& picture : pictures_) painted.push_back(&*picture);
        bytes = EncodePictureCache(cache_->buildKey, painted);
    }
    MarkReady();
    if (!bytes.empty()) WritePictureCache(cache_->path, bytes, &stopping_);
}

void PictureJob::WaitUntilKept() {
    if (lead_.joinable()) lead_.join();
}

void PictureJob::Finish(PictureLibrary& library) {
    if (lead_.joinable()) {
        std::unique_lock lock(readyMutex_);
        readyChanged_.wait(lock, [this] { return ready_; });
    } else {
        PaintUntilNoneLeft();
        JoinHelpers();
    }
    for (std::size_t i = 0; i < recipes_.size(); ++i) {
        if (failures_[i]) std::rethrow_exception(failures_[i]);
        library.Add(std::move(*pictures_[i]));
    }
}

void PaintPictures(PictureLibrary& library, std::vector<PictureRecipe> recipes) {
    PictureJob(std::move(recipes)).Finish(library);
}

std::vector<PictureRecipe> StandardPictureRecipes() {
    std::vector<PictureRecipe> recipes = BackgroundRecipes();
    for (auto* group : {&ShapeRecipes, &IconRecipes, &MeaningIconRecipes, &BallSkinRecipes}) {
        std::vector<PictureRecipe> more = group();
        recipes.insert(recipes.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    return recipes;
}

void PaintStandardPictures(PictureLibrary& library) { PaintPictures(library, StandardPictureRecipes()); }

}  // namespace volley::platform
