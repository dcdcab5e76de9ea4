#include "platform/render/picture_painter.h"

#include <algorithm>

namespace volley::platform {

namespace {

// A few helpers paint the largest pictures side by side, and the largest one
// bounds the time anyway; more only crowd the thread that opens the window
// meanwhile, off its core and out of the page tables.
constexpr std::size_t kMostHelpers = 4;

// Helpers besides the calling thread. The browser build has no threads: the
// page paints everything on its one thread.
std::size_t HelperThreads(std::size_t recipes) {
#ifdef __EMSCRIPTEN__
    (void)recipes;
    return 0;
#else
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return std::min({cores - 1, kMostHelpers, recipes > 0 ? recipes - 1 : 0});
#endif
}

}  // namespace

PictureJob::PictureJob(std::vector<PictureRecipe> recipes)
    : recipes_(std::move(recipes)), pictures_(recipes_.size()), failures_(recipes_.size()) {
    const std::size_t helpers = HelperThreads(recipes_.size());
    try {
        for (std::size_t i = 0; i < helpers; ++i) helpers_.emplace_back([this] { PaintUntilNoneLeft(); });
    } catch (...) {
        // Fewer helpers than asked for: the ones running and Finish() paint the rest.
    }
}

PictureJob::~PictureJob() {
    // No recipe is started once the job goes; the running ones are waited for.
    next_ = recipes_.size();
    JoinHelpers();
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

void PictureJob::Finish(PictureLibrary& library) {
    PaintUntilNoneLeft();
    JoinHelpers();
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
    for (auto* group : {&ShapeRecipes, &IconRecipes, &BallSkinRecipes}) {
        std::vector<PictureRecipe> more = group();
        recipes.insert(recipes.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    return recipes;
}

void PaintStandardPictures(PictureLibrary& library) { PaintPictures(library, StandardPictureRecipes()); }

}  // namespace volley::platform
