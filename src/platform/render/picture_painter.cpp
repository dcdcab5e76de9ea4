#include "platform/render/picture_painter.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace volley::platform {

namespace {

// Helpers besides the calling thread. The browser build has no threads: the
// page paints everything on its one thread.
std::size_t HelperThreads(std::size_t recipes) {
#ifdef __EMSCRIPTEN__
    (void)recipes;
    return 0;
#else
    return std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), recipes) - 1;
#endif
}

// Joins every helper on the way out, also when starting one failed.
class HelperThreadGroup {
public:
    HelperThreadGroup() = default;
    ~HelperThreadGroup() {
        for (auto& thread : threads_) thread.join();
    }
    HelperThreadGroup(const HelperThreadGroup&) = delete;
    HelperThreadGroup& operator=(const HelperThreadGroup&) = delete;

    template <class Work>
    void Start(Work& work) {
        threads_.emplace_back(work);
    }

private:
    std::vector<std::thread> threads_;
};

}  // namespace

void PaintPictures(PictureLibrary& library, const std::vector<PictureRecipe>& recipes) {
    if (recipes.empty()) return;
    std::vector<PaintedImage> images(recipes.size());
    std::vector<std::exception_ptr> failures(recipes.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < recipes.size(); i = next++) {
            try {
                images[i] = recipes[i].paint();
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    const std::size_t helpers = HelperThreads(recipes.size());
    {
        HelperThreadGroup threads;
        for (std::size_t i = 0; i < helpers; ++i) threads.Start(work);
        work();
    }
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        if (failures[i]) std::rethrow_exception(failures[i]);
        library.Add(Picture(std::string(recipes[i].name), std::move(images[i].pixels), images[i].sliceBorder));
    }
}

void PaintStandardPictures(PictureLibrary& library) {
    // The large backgrounds first, so they are not the last ones started.
    std::vector<PictureRecipe> recipes = BackgroundRecipes();
    for (auto* group : {&ShapeRecipes, &IconRecipes, &BallSkinRecipes}) {
        std::vector<PictureRecipe> more = group();
        recipes.insert(recipes.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    PaintPictures(library, recipes);
}

}  // namespace volley::platform
