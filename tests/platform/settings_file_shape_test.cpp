/*
 * Checks what the settings store does with a file whose prefs table it did not make. Each case
 * builds such a file with plain SQLite, then opens the store on its folder: the store must log one
 * error, move the file aside unchanged and work on a new one. The store is then closed and opened
 * again to show that the new file is accepted. A last test builds the right table in other
 * spellings and expects it to be kept.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sqlite_settings_store.h"
#include "support/error_log_capture.h"
#include "support/temp_folder.h"

// A settings file whose prefs table is not of the store's own shape would be
// played wrongly: it is kept aside whole, and play starts on a fresh file.
namespace volley::platform {
namespace {

namespace fs = std::filesystem;

// Binary mode and a plain copy of the bytes, so that two files can be compared exactly.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs `sql` on the file as another program would have written it.
void Build(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    // SQLite allocates the message, so SQLite must free it; freeing null is allowed.
    sqlite3_free(message);
    sqlite3_close(db);
}

struct ShapeCase {
    const char* name;
    const char* sql;
};

void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

class SettingsFileShape : public testing::TestWithParam<ShapeCase> {
protected:
    // The store is given only the folder, so this must be the file name it looks for there.
    fs::path File() const { return folder_.Path() / "settings.db"; }
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_.Path())) {
            const std::string name = entry.path().filename().string();
            // rfind with position 0 tests only the start of the name. The \"-wal\" and \"-shm\"
            // files SQLite puts beside a database are left out, so one kept database counts once.
            if (name.rfind("settings.db.corrupt-", 0) == 0 && !name.ends_with("-wal") && !name.ends_with("-shm"))
                found.push_back(entry.path());
        }
        return found;
    }

    test_support::TempFolder folder_{"volley-shape"};
};

TEST_P(SettingsFileShape, IsKeptAsideWholeAndPlayStartsOnAFreshFile) {
    Build(File(), GetParam().sql);
    // Read before the store opens, since the store moves the file away.
    const std::string original = ReadBytes(File());

    // In place before the store is built, because the error is logged while it opens.
    test_support::ErrorLogCapture log;
    {
        // Lives in a block of its own, so the file is closed and free again before `reopened`
        // opens it.
        SqliteSettingsStore store(folder_.Path());
        const std::vector<std::string> errors = log.ErrorLines();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("wrong shape"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("starting on a fresh store"), std::string::npos) << errors[0];
        const std::vector<fs::path> aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        // The error must name the kept file, so that a player can find it.
        EXPECT_NE(errors[0].find(aside[0].filename().string()), std::string::npos) << errors[0];
        // Compared inside EXPECT_TRUE so that a failure does not print two whole binary files.
        EXPECT_TRUE(ReadBytes(aside[0]) == original) << "the file kept aside differs from the one found";

        EXPECT_TRUE(store.IsPersistent());
        EXPECT_FALSE(store.HasKey("MONEY"));
        store.SetString("MONEY", "10");
        store.Save();
        EXPECT_TRUE(store.SavingWorks());
    }
    test_support::ErrorLogCapture again;
    SqliteSettingsStore reopened(folder_.Path());
    EXPECT_EQ(reopened.GetString("MONEY"), "10");
    EXPECT_TRUE(again.ErrorLines().empty()) << "the fresh file is of the store's own shape";
    // Still one: opening the new file must not set it aside in turn.
    EXPECT_EQ(AsideFiles().size(), 1u);
}

// The key column must be unique, textual and not null; the value has no declared type, so it can
// hold either numbers or text.
constexpr const char* kOurs = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);";

// Many of these would let one key have several rows. Without a primary key MONEY is both 430 and
// 431, and a primary key over both columns allows the same. A blob never equals a text in SQLite,
// so a blob MONEY fits beside the text one even in the store's own table; there only the rows are
// wrong. A text primary key without NOT NULL accepts null keys. A further column that must be
// filled would make an insert of key and value alone fail.
INSTANTIATE_TEST_SUITE_P(
    Shapes, SettingsFileShape,
    testing::Values(
        ShapeCase{"AView", "CREATE TABLE elsewhere(key TEXT PRIMARY KEY, value);"
                           "INSERT INTO elsewhere VALUES('MONEY', '123456');"
                           "CREATE VIEW prefs AS SELECT key, value FROM elsewhere;"},
        ShapeCase{"AnIndexOfThatName", "CREATE TABLE other(a); CREATE INDEX prefs ON other(a);"},
        ShapeCase{"AVirtualTable", "CREATE VIRTUAL TABLE prefs USING fts5(key, value);"
                                   "INSERT INTO prefs VALUES('MONEY', '5');"},
        ShapeCase{"NoPrimaryKey", "CREATE TABLE prefs(key TEXT NOT NULL, value NOT NULL);"
                                  "INSERT INTO prefs VALUES('MONEY', '430'), ('MONEY', '431');"},
        ShapeCase{"KeyAndValueTogetherThePrimaryKey",
                  "CREATE TABLE prefs(key TEXT, value, PRIMARY KEY(key, value));"
                  "INSERT INTO prefs VALUES('MONEY', '430');"},
        ShapeCase{"AnIntegerKey", "CREATE TABLE prefs(key INTEGER PRIMARY KEY, value);"
                                  "INSERT INTO prefs VALUES(1, '430');"},
        ShapeCase{"AnotherColumn", "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL, note NOT NULL);"
                                   "INSERT INTO prefs VALUES('MONEY', '430', 'x');"},
        ShapeCase{"ABlobTwinAfterTheRealRow", "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
                                              "INSERT INTO prefs VALUES('MONEY', '123456');"
                                              "INSERT INTO prefs VALUES(CAST('MONEY' AS BLOB), '999');"},
        ShapeCase{"ABlobKey", "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
                              "INSERT INTO prefs VALUES(CAST('MONEY' AS BLOB), '999');"},
        ShapeCase{"ANullKey", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                              "INSERT INTO prefs VALUES(NULL, '999');"}),
    [](const testing::TestParamInfo<ShapeCase>& caseInfo) { return caseInfo.param.name; });

// The check is of the shape, not of how it was spelled.
TEST(SettingsFileShapes, TheStoresOwnShapeIsKeptHoweverItWasWritten) {
    // Lower-case types, an upper-case table name, the primary key given as a separate clause and a
    // table WITHOUT ROWID must all pass. Comparing the SQL text would refuse the last two.
    for (const char* sql : {kOurs, "CREATE TABLE prefs(key text primary key not null, value not null);",
                            "CREATE TABLE PREFS(key TEXT NOT NULL, value NOT NULL, PRIMARY KEY(key)) WITHOUT ROWID;"}) {
        SCOPED_TRACE(sql);
        test_support::TempFolder folder("volley-shape");
        // One row is added so that the test can tell a file that was kept from an empty new one.
        Build(folder.Path() / "settings.db", std::string(sql) + "INSERT INTO prefs VALUES('MONEY', '123456');");
        test_support::ErrorLogCapture log;
        SqliteSettingsStore store(folder.Path());
        EXPECT_TRUE(log.ErrorLines().empty());
        EXPECT_EQ(store.GetString("MONEY"), "123456");
    }
}

}  // namespace
}  // namespace volley::platform
