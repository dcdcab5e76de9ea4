/*
 * Runs the save code's two panels. Export turns the current settings store into a code and shows
 * it; import asks for the clipboard, polls for the answer each frame, checks the code and holds
 * its entries until the player confirms. Only the confirmation replaces the store.
 */
#include "shell/scenes/save_transfer_panels.h"

#include "engine/game_api.h"
#include "engine/ui/ui_text.h"
#include "foundations/number_format.h"
#include "foundations/progress_summary.h"
#include "platform/clipboard.h"
#include "platform/memory_settings_store.h"
#include "platform/settings_store.h"
#include "shell/scenes/game_scene.h"
#include "widgets/scene_widgets.h"

namespace volley::shell {
namespace {

// "LEVEL 23, MONEY 98.7T", read from a copy so nothing is written to a store.
std::string Described(const platform::SavedEntries& entries) {
    // The summary is read from a store, so the entries are first put into one in memory.
    platform::MemorySettingsStore copy;
    platform::ReplaceStoreWith(copy, entries);
    const ProgressSummary summary = SummariseProgress(copy);
    return "LEVEL " + std::to_string(summary.level) + ", MONEY " + GetSuffix(summary.money);
}

}  // namespace

std::string CodeInLines(const std::string& code) {
    std::string lines;
    // Breaks go before every piece but the first, so there is none at the end, and an empty code
    // gives an empty text.
    for (size_t at = 0; at < code.size(); at += SaveTransferPanels::kCodeLineLength) {
        if (at > 0) lines += '\n';
        lines += code.substr(at, SaveTransferPanels::kCodeLineLength);
    }
    return lines;
}

void SaveTransferPanels::OpenExport() {
    // What the game scene has counted but not written is part of the state.
    KeepProgressBeforeAway();
    code_ = platform::MakeSaveCode(platform::EntriesOf(platform::Settings()));
    codeText->text = CodeInLines(code_);
    copyCaption->text = "COPY";
    SetShown(exportPanel, true);
}

void SaveTransferPanels::CopyCode() {
    // Copies the unbroken code, not the label's text with its line breaks.
    platform::clipboard::Copy(code_);
    copyCaption->text = "COPIED";
}

void SaveTransferPanels::CloseExport() {
    SetShown(exportPanel, false);
    code_.clear();
}

void SaveTransferPanels::OpenImport() {
    // Drops entries left from an earlier try, so they cannot be confirmed while the new answer is
    // awaited.
    incoming_.reset();
    reading_ = true;
    ShowImportPage(readingPage);
    SetShown(importPanel, true);
    platform::clipboard::Ask();
}

void SaveTransferPanels::OnFrame() {
    if (!reading_) return;
    std::optional<platform::ClipboardText> answer = platform::clipboard::TakeAnswer();
    if (answer) TakeClipboardText(answer->text, answer->problem);
}

void SaveTransferPanels::TakeClipboardText(const std::optional<std::string>& text, const std::string& problem) {
    // Stops the polling in OnFrame, whichever page follows.
    reading_ = false;
    if (!text) {
        refusedText->text = problem;
        ShowImportPage(refusedPage);
        return;
    }
    auto read = platform::ReadSaveCode(*text);
    if (const auto* refusal = std::get_if<platform::SaveCodeRefusal>(&read)) {
        const bool empty = refusal->reason == platform::SaveCodeRefusal::Reason::Empty;
        refusedText->text = empty ? "The clipboard holds no save code. Copy one made by EXPORT, then press IMPORT "
                                     "again."
                                   : "Not loaded: " + refusal->message + ". Your progress is unchanged.";
        ShowImportPage(refusedPage);
        return;
    }
    // Set only after a code has been read in full; ConfirmImport does nothing without it.
    incoming_ = std::move(std::get<platform::SavedEntries>(read));
    holdsText->text = "This code holds\n" + Described(*incoming_) + "\n\nand replaces your progress now\n" +
                      Described(platform::EntriesOf(platform::Settings()));
    ShowImportPage(holdsPage);
}

// Shows the given page and hides the other two.
void SaveTransferPanels::ShowImportPage(const platform::ObjectRef& page) {
    SetShown(readingPage, page == readingPage);
    SetShown(holdsPage, page == holdsPage);
    SetShown(refusedPage, page == refusedPage);
    cancelCaption->text = page == refusedPage ? "CLOSE" : "CANCEL";
}

void SaveTransferPanels::ConfirmImport() {
    if (!incoming_) return;
    // As a reset: the new state goes in once the menu is gone, so nothing of
    // the old one (a quest saving as it goes) writes itself back.
    platform::Scenes::LoadNow("Menu", [entries = std::move(*incoming_)] {
        platform::ReplaceStoreWith(platform::Settings(), entries);
    });
    // Moving from an optional leaves it set, so it is cleared to make a second press do nothing.
    incoming_.reset();
}

void SaveTransferPanels::CloseImport() {
    // An answer that comes after closing no longer changes the pages.
    reading_ = false;
    incoming_.reset();
    SetShown(importPanel, false);
}

std::optional<std::string> SaveTransferPanels::ImportPage() const {
    // Closing hides only the panel's root, so the root is asked before the pages.
    if (!IsShown(importPanel)) return std::nullopt;
    if (IsShown(holdsPage)) return "holds";
    if (IsShown(refusedPage)) return "refused";
    return "reading";
}

std::string SaveTransferPanels::ImportMessage() const {
    if (IsShown(holdsPage)) return holdsText->text;
    if (IsShown(refusedPage)) return refusedText->text;
    return "";
}

}  // namespace volley::shell
