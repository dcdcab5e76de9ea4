/*
 * Keeps one parsed content in use while a replacement is prepared beside it. The steps must run in
 * the order LoadSteps lists them, since each hands its result on through text_ or staged_. Only
 * Adopt changes current_, so a step that throws leaves the earlier content in place.
 */
#include "shell/content/game_content_source.h"

#include "platform/render/picture_catalog.h"

namespace volley::shell {

GameContentSource::GameContentSource(std::filesystem::path file)
    : file_(std::move(file)), current_(std::make_shared<const GameContent>(LoadGameContent(file_))) {}

platform::ScenePreparation GameContentSource::LoadSteps() {
    return {[this] { Read(); }, [this] { Check(); }, [this] { CheckPictures(); }, [this] { Adopt(); }};
}

void GameContentSource::Read() {
    // Dropped before the read, so that a failed read or parse leaves nothing for Adopt to take.
    staged_.reset();
    text_ = ReadContentFile(file_);
}

void GameContentSource::Check() {
    staged_ = ParseGameContent(text_, file_.string());
    text_.clear();
}

// Runs that draw nothing have no pictures to look in.
void GameContentSource::CheckPictures() const {
    if (!staged_) throw ContentError(file_.string() + ": not read yet");
    if (!platform::Pictures::Installed()) return;
    auto check = [this](const std::string& picture, const std::string& field) {
        if (!platform::Pictures::Find(picture)) {
            throw ContentError(file_.string() + ": " + field + ": no picture named '" + picture + "'");
        }
    };
    for (size_t i = 0; i < staged_->backgrounds.size(); ++i) {
        check(staged_->backgrounds[i], "backgrounds[" + std::to_string(i) + "]");
    }
    for (size_t i = 0; i < staged_->ballSkins.size(); ++i) {
        check(staged_->ballSkins[i].picture, "ballSkins[" + std::to_string(i) + "].picture");
    }
}

void GameContentSource::Adopt() {
    if (!staged_) throw ContentError(file_.string() + ": not read yet");
    // This destroys the previous content: a reference got from Current() before this step must be
    // fetched again.
    current_ = std::make_shared<const GameContent>(std::move(*staged_));
    // A moved-from optional still counts as filled; the reset makes a second Adopt throw.
    staged_.reset();
}

}  // namespace volley::shell
