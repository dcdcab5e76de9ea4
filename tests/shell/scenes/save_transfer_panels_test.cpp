/*
 * Takes save codes through the settings' export and import panels, with the platform clipboard as
 * the way in and out. The export test decodes the code and compares it with the store's entries;
 * the import tests compare the entries before and after. Since whole stores are compared, the
 * tests fill in what a starting menu would add by itself, or take their snapshot after it has
 * started.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundations/saved_keys.h"
#include "platform/clipboard.h"
#include "platform/save_code.h"
#include "shell/menu_scene_fixture.h"
#include "shell/scenes/save_transfer_panels.h"
#include "support/case_names.h"

// The settings' EXPORT and IMPORT as a player meets them: the code shown and
// copied, a pasted code described before it replaces anything, and every
// code that is not whole refused with the progress left as it was.
namespace volley::shell {
namespace {

class SaveTransferPanelsTest : public testing::MenuSceneTest {
protected:
    // Skin 0 is stored here in advance, as otherwise the menu would add it and the store would no
    // longer equal a snapshot taken earlier.
    void FillPlayedStore() {
        store.SetString(SavedKeys::MONEY, "4560000");
        store.SetInt(SavedKeys::CURRENT_LEVEL, 12);
        store.SetInt(SavedKeys::FIRE_RATE, 6);
        store.SetInt(SavedKeys::DESTROY_ALL_BLOCKS_COUNT, 2);
        store.SetInt(SavedKeys::QuestProgression(2), 70);
        store.SetInt(SavedKeys::IsBoughtBallSkin(3), 1);
        // Every started menu owns skin 0.
        store.SetInt(SavedKeys::IsBoughtBallSkin(0), 1);
    }
    // Pastes `code` as the clipboard's text and opens IMPORT on it.
    void ImportFromClipboard(const std::string& code) {
        // The text has to be on the clipboard before the import button is clicked. The frame at
        // the end gives the panel time to receive it and choose its page.
        platform::clipboard::Copy(code);
        Click("menu.settings");
        Click("settings.import");
        Frames(1);
    }
};

TEST_F(SaveTransferPanelsTest, ExportShowsTheWholeStateAsACodeAndCopyPutsItOnTheClipboard) {
    FillPlayedStore();
    OpenMenu();
    Click("menu.settings");
    Click("settings.export");
    const nlohmann::json state = Dump();
    EXPECT_EQ(state["panels"], nlohmann::json::array({"export"}));
    const std::string code = state["saveCode"];
    auto read = platform::ReadSaveCode(code);
    ASSERT_TRUE(std::holds_alternative<platform::SavedEntries>(read));
    EXPECT_EQ(std::get<platform::SavedEntries>(read), platform::EntriesOf(store));
    // The dump holds the code in one piece, while the label shows it broken into lines.
    EXPECT_EQ(TextOf(Find("Code")), CodeInLines(code));

    Click("export.copy");
    // Reading the clipboard takes two steps, a request and then its answer. The answer may be
    // missing or carry no text, so both are checked before use.
    platform::clipboard::Ask();
    std::optional<platform::ClipboardText> copied = platform::clipboard::TakeAnswer();
    ASSERT_TRUE(copied && copied->text);
    EXPECT_EQ(*copied->text, code);
    Click("export.close");
    EXPECT_EQ(Dump()["panels"], nlohmann::json::array({"settings"})) << "back to the settings";
    EXPECT_FALSE(Dump().contains("saveCode"));
}

TEST_F(SaveTransferPanelsTest, ImportDescribesTheCodeAndReplacesTheProgressOnlyWhenConfirmed) {
    FillPlayedStore();
    const platform::SavedEntries exported = platform::EntriesOf(store);
    const std::string code = platform::MakeSaveCode(exported);
    // The snapshot and the code are made before this, and the store then gets different progress
    // for the import to replace.
    store.DeleteAll();
    store.SetString(SavedKeys::MONEY, "35");
    store.SetInt(SavedKeys::FIRST_LAUNCH, 1);
    OpenMenu();

    ImportFromClipboard(code);
    nlohmann::json state = Dump();
    EXPECT_EQ(state["importPage"], "holds");
    EXPECT_NE(state["importMessage"].get<std::string>().find("LEVEL 12, MONEY 4.56M"), std::string::npos)
        << state["importMessage"];
    // The message also describes the current progress. No level is stored there, so it reads as
    // level 1.
    EXPECT_NE(state["importMessage"].get<std::string>().find("LEVEL 1, MONEY 35"), std::string::npos);
    Click("import.cancel");
    EXPECT_EQ(store.GetString(SavedKeys::MONEY), "35") << "cancel keeps everything";

    // Cancel went back to the settings.
    platform::clipboard::Copy("\n  " + code + "  \n");
    // The code now has spaces and line breaks around it, as a copied message might, and must still
    // be accepted.
    Click("settings.import");
    Frames(1);
    const int savesBefore = store.SaveCount();
    Click("import.confirm");
    EXPECT_GT(store.SaveCount(), savesBefore) << "written to disk at once";
    Frames(1);
    EXPECT_EQ(engine.Scenes().ActiveScene(), "Menu");
    // FIRST_LAUNCH was in the old store but is not in the code, so equality shows that the import
    // replaces the entries and does not merge them.
    EXPECT_EQ(platform::EntriesOf(store), exported) << "exactly the exported state, nothing of the old";
    state = Dump();
    EXPECT_EQ(state["level"], 12);
    EXPECT_EQ(state["money"], "4560000");
    EXPECT_EQ(state["fireRateLevel"], 6);
    EXPECT_FALSE(state.contains("importPage"));
}

struct RefusedPaste {
    const char* name;
    std::string text;
    const char* says;
};

class RefusedPastes : public SaveTransferPanelsTest, public ::testing::WithParamInterface<RefusedPaste> {};

TEST_P(RefusedPastes, SayWhyAndChangeNothing) {
    FillPlayedStore();
    OpenMenu();
    // Taken once the menu is open, so anything it writes while starting is not mistaken for a
    // change by the paste.
    const platform::SavedEntries before = platform::EntriesOf(store);
    ImportFromClipboard(GetParam().text);
    const nlohmann::json state = Dump();
    EXPECT_EQ(state["importPage"], "refused");
    EXPECT_NE(state["importMessage"].get<std::string>().find(GetParam().says), std::string::npos)
        << state["importMessage"];
    const nlohmann::json buttons = state["buttons"];
    EXPECT_EQ(std::find(buttons.begin(), buttons.end(), "import.confirm"), buttons.end()) << "nothing to confirm";
    Click("import.cancel");
    EXPECT_EQ(platform::EntriesOf(store), before);
    EXPECT_EQ(Dump()["panels"], nlohmann::json::array({"settings"}));
}

// A valid code with a single entry, from which the cut and the changed samples below are made.
std::string AWholeCode() { return platform::MakeSaveCode({{"MONEY", std::string("99")}}); }

// "cut" drops the last two characters. "changed" swaps the character at index 20 for Q, or for R
// if it is already Q, so the result always differs from the valid code while its length stays the
// same.
INSTANTIATE_TEST_SUITE_P(
    SaveTransferPanels, RefusedPastes,
    ::testing::Values(RefusedPaste{"empty clipboard", "", "holds no save code"},
                      RefusedPaste{"a sentence", "see you tomorrow", "not a Volley save code"},
                      RefusedPaste{"cut", AWholeCode().substr(0, AWholeCode().size() - 2), "cut short"},
                      RefusedPaste{"changed", AWholeCode().replace(20, 1, AWholeCode()[20] == 'Q' ? "R" : "Q"),
                                   "damaged"}),
    case_names::ByName{});

}  // namespace
}  // namespace volley::shell
