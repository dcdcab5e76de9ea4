#pragma once

#include <optional>
#include <string>

#include "engine/component.h"
#include "platform/save_code.h"

namespace volley::platform {
class UiText;
}  // namespace volley::platform

namespace volley::shell {

// The settings' EXPORT and IMPORT: the saved state as a save code with a
// COPY button, and a code from the clipboard, checked and described (level
// and money) before it may replace the player's progress. A refused code
// says why and changes nothing; a confirmed one is put in place while the
// menu reloads, as a reset is, so nothing of the old state writes itself back.
class SaveTransferPanels : public platform::Behaviour<SaveTransferPanels> {
public:
    platform::ObjectRef exportPanel;
    platform::Ref<platform::UiText> codeText;
    platform::Ref<platform::UiText> copyCaption;
    platform::ObjectRef importPanel;
    platform::ObjectRef readingPage;
    platform::ObjectRef holdsPage;
    platform::ObjectRef refusedPage;
    platform::Ref<platform::UiText> holdsText;
    platform::Ref<platform::UiText> refusedText;
    platform::Ref<platform::UiText> cancelCaption;
    void MapHandles(const platform::CloneMap& map) override {
        map(exportPanel, codeText, copyCaption, importPanel, readingPage, holdsPage, refusedPage, holdsText,
            refusedText, cancelCaption);
    }

    // Characters on one line of the shown code.
    static constexpr size_t kCodeLineLength = 36;

    void OpenExport();
    void CopyCode();
    void CloseExport();
    void OpenImport();
    void ConfirmImport();
    void CloseImport();

    void OnFrame() override;

    // For --dump-state: the code shown, and the import page ("reading",
    // "holds", "refused") with its text, when shown.
    const std::string& ShownCode() const { return code_; }
    std::optional<std::string> ImportPage() const;
    std::string ImportMessage() const;

private:
    void TakeClipboardText(const std::optional<std::string>& text, const std::string& problem);
    void ShowImportPage(const platform::ObjectRef& page);

    std::string code_;
    std::optional<platform::SavedEntries> incoming_;
    bool reading_ = false;
};

// The shown form of a code: lines of kCodeLineLength characters.
std::string CodeInLines(const std::string& code);

}  // namespace volley::shell
