#include "platform/render/picture_painter.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace volley::platform {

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
    const std::size_t helpers =
        std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), recipes.size()) - 1;
    {
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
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
