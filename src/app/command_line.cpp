/*
 * Turns the command-line arguments into a LaunchOptions, or into a CommandLineError holding one
 * message for the user, and builds the usage text. ParseCommandLine walks the arguments once:
 * plain switches are handled in place, while an option that takes a value is looked up in a table
 * whose setter checks the text and stores it. Checks on combinations of options wait until the
 * walk is over, so the order of the arguments does not matter to them. The first problem found
 * ends parsing, and the options gathered so far are dropped with it.
 */
#include "app/command_line.h"

#include <charconv>
#include <functional>
#include <map>

#include "platform/quoted_text.h"
#include "shell/scene_catalog.h"

namespace volley::app {
namespace {

using platform::Quoted;

// True only if the whole text is one number that fits Number. On false, out may still have
// changed: "12x" stores 12 and is then refused for the leftover x, so callers must not use out
// after a failure.
template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
    // from_chars ignores the locale, skips no leading spaces and takes no plus sign. It accepts a
    // minus only for signed types, and reports a value too large for Number as an error instead of
    // wrapping it.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// Splits at the first x, so "540x960" gives 540 and 960, while "540x960x2" fails because "960x2"
// is not a whole number. The outputs may be half written when this returns false.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    // The && order matters: the range is tested only after both numbers have parsed. Both ends
    // count, so 64 and 8192 are accepted.
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width >= 64 &&
           height >= 64 && width <= 8192 && height <= 8192;
}

using ValueSetter = std::function<std::optional<std::string>(LaunchOptions&, const std::string&)>;

// "--scene --data-dir X" lacks the scene's name; it does not name a scene "--data-dir".
bool LooksLikeAnOption(const std::string& arg) { return arg.starts_with("--") || arg == "-h"; }

// Options that take a value; each setter returns what was wrong, if anything.
const std::map<std::string, ValueSetter, std::less<>>& ValueOptions() {
    // Built on the first call and shared by later ones, so the returned reference and its
    // iterators stay good for the rest of the run. A new option that takes a value needs only an
    // entry here and its line in UsageText.
    static const std::map<std::string, ValueSetter, std::less<>> options{
        {"--data-dir", [](LaunchOptions& o, const std::string& v) -> std::optional<std::string> {
             // An empty argument, such as a quoted shell variable that is unset, still counts as a
             // value to ParseCommandLine, so the setters for names and paths refuse it themselves.
             // Whether the folder exists is not looked at here.
             if (v.empty()) return "--data-dir needs a folder";
             o.dataDir = v;
             return std::nullopt;
         }},
        {"--scene", [](LaunchOptions& o, const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return "--scene needs a scene name";
             o.scene = v;
             return std::nullopt;
         }},
        {"--frames", [](LaunchOptions& o, const std::string& v) -> std::optional<std::string> {
             int64_t frames = 0;
             // The signed type lets "-5" parse, so it is the range test that refuses it, just as
             // it does 0.
             if (!ParseNumber(v, frames) || frames < 1) return "--frames needs a whole number above 0, not " + Quoted(v);
             o.frames = frames;
             return std::nullopt;
         }},
        {"--seed", [](LaunchOptions& o, const std::string& v) -> std::optional<std::string> {
             uint64_t seed = 0;
             // With an unsigned type "-1" fails to parse instead of wrapping round to a huge seed.
             if (!ParseNumber(v, seed)) return "--seed needs a whole number of 0 or more, not " + Quoted(v);
             o.seed = seed;
             return std::nullopt;
         }},
        {"--window", [](LaunchOptions& o, const std::string& v) -> std::optional<std::string> {
             // Writes straight into the options. A refused size may leave one of them changed,
             // which does no harm because the error makes ParseCommandLine drop the options.
             if (!ParseWindowSize(v, o.windowWidth, o.windowHeight)) {
                 return "--window needs WIDTHxHEIGHT in pixels (64 to 8192), not " + Quoted(v);
             }
             return std::nullopt;
         }},
        {"--screenshot", [](LaunchOptions& o, const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return "--screenshot needs a file name";
             o.screenshot = v;
             return std::nullopt;
         }},
        {"--samples", [](LaunchOptions& o, const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return "--samples needs a file name";
             o.samples = v;
             return std::nullopt;
         }},
        {"--content", [](LaunchOptions& o, const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return "--content needs a file name";
             o.content = v;
             return std::nullopt;
         }},
        {"--now", [](LaunchOptions& o, const std::string& v) -> std::optional<std::string> {
             // The parsed time is stored first and tested afterwards; an empty result means the
             // text was not a time in the expected form.
             o.now = platform::ParseInvariant(v);
             if (!o.now) return "--now needs a local time like \"12/18/2023 08:36:05\" (MM/dd/yyyy HH:mm:ss), not " + Quoted(v);
             return std::nullopt;
         }},
        {"--adverts", [](LaunchOptions& o, const std::string& v) -> std::optional<std::string> {
             static const std::map<std::string, AdvertMode, std::less<>> modes{
                 {"both", AdvertMode::Both}, {"primary", AdvertMode::Primary},
                 {"fallback", AdvertMode::Fallback}, {"none", AdvertMode::None}};
             // The match is exact and case-sensitive: "Both" is refused.
             auto mode = modes.find(v);
             if (mode == modes.end()) return "--adverts needs both, primary, fallback or none, not " + Quoted(v);
             o.adverts = mode->second;
             return std::nullopt;
         }},
        {"--export-save", [](LaunchOptions& o, const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return "--export-save needs a file name";
             o.exportSave = v;
             return std::nullopt;
         }},
        {"--import-save", [](LaunchOptions& o, const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return "--import-save needs a file name";
             o.importSave = v;
             return std::nullopt;
         }},
        {"--input", [](LaunchOptions& o, const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return "--input needs a file name";
             o.inputScript = v;
             return std::nullopt;
         }},
    };
    return options;
}

// "Menu (the default), Game".
std::string SceneList() {
    std::string list;
    for (const std::string& name : shell::SceneNames()) {
        if (!list.empty()) list += ", ";
        list += name;
        if (name == shell::DefaultSceneName()) list += " (the default)";
    }
    return list;
}

}  // namespace

// Each element is read as an option, so args must not include the program's name. An option given
// twice is not an error; the later value replaces the earlier one.
std::variant<LaunchOptions, CommandLineError> ParseCommandLine(const std::vector<std::string>& args) {
    LaunchOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--dump-state") {
            options.dumpState = true;
        } else if (arg == "--autoplay" || arg.starts_with("--autoplay=")) {
            // The style comes only after an equals sign: "--autoplay=casual" gives "casual", and
            // the bare form means "active". In "--autoplay casual" the second word is taken as an
            // argument of its own and refused as unknown.
            const std::string style = arg == "--autoplay" ? "active" : arg.substr(std::string("--autoplay=").size());
            options.autoplay = autoplay::StyleNamed(style);
            if (!options.autoplay) return CommandLineError{"--autoplay takes idle, casual or active, not " + Quoted(style)};
        } else if (arg == "--report-fps") {
            options.reportFps = true;
        } else if (arg == "--uncapped") {
            options.uncapped = true;
        } else if (auto found = ValueOptions().find(arg); found != ValueOptions().end()) {
            // The bounds test must come first, since args[i + 1] does not exist after the last
            // argument. A value like "-5" does not look like an option, so it reaches the setter
            // and gets that option's own message.
            if (i + 1 >= args.size() || LooksLikeAnOption(args[i + 1])) return CommandLineError{arg + " needs a value"};
            // The ++i consumes the value, so the loop does not go on to read it as an option.
            if (auto problem = found->second(options, args[++i])) return CommandLineError{*problem};
        } else {
            return CommandLineError{"unknown option " + Quoted(arg)};
        }
    }
    // The screenshot is of the last frame, so the run has to have a known end.
    if (options.screenshot && !options.frames) return CommandLineError{"--screenshot needs --frames N"};
    if (options.exportSave && options.importSave) {
        return CommandLineError{"--export-save and --import-save: choose one"};
    }
    // Exporting or importing a save code is a whole job by itself, so only a headless run that
    // does neither must say how many frames to play.
    if (options.headless && !options.frames && !options.exportSave && !options.importSave) {
        return CommandLineError{"--headless needs --frames N"};
    }
    if (options.autoplay && options.inputScript) {
        return CommandLineError{"--autoplay and --input both move the pointer: choose one"};
    }
    return options;
}

// The scene names come from the catalogue, but the other values, such as the 540x960 default and
// the style and advert names, are typed into the text and must be changed along with the code.
std::string UsageText() {
    return "usage: volley [--data-dir DIR] [--scene NAME] [--window WxH] [--headless] [--frames N]\n"
           "              [--seed N] [--input FILE | --autoplay[=STYLE]] [--samples FILE] [--screenshot FILE]\n"
           "              [--now \"MM/dd/yyyy HH:mm:ss\"] [--adverts both|primary|fallback|none] [--dump-state]\n"
           "              [--content FILE] [--report-fps] [--uncapped] [--export-save FILE | --import-save FILE] [--help]\n"
           "\n"
           "  --data-dir DIR     keep the saved game and the log in DIR (default: the user's data folder)\n"
           "  --scene NAME       start in scene NAME: " + SceneList() + "\n"
           "  --window WxH       window size in pixels (default 540x960); in a headless run, the virtual screen;\n"
           "                     the game fills the largest 5:3 to 2.2:1 (height:width) part of it, centred\n"
           "  --headless         no window and no sound; fixed frame step, as fast as the machine allows (needs --frames)\n"
           "  --frames N         quit after N frames\n"
           "  --seed N           seed the random draws, for replays\n"
           "  --input FILE       play pointer actions from FILE, one a line, in frame order (frame 1 is the first):\n"
           "                     '<frame> press <x> <y>', '<frame> move <x> <y>', '<frame> release',\n"
           "                     '<frame> click ID' (press and release the shown button ID; exit 2 if not shown)\n"
           "                     or '<frame> key escape|back|p|space|enter';\n"
           "                     x and y are whole pixels counted from the bottom-left corner of the window\n"
           "                     (0 to width-1, 0 to height-1 of --window); blank lines and lines starting\n"
           "                     with # are skipped, and lines may end in CRLF\n"
           "  --autoplay[=STYLE] a bot plays through the same finger and buttons: idle (never steers), casual\n"
           "                     (steers every few seconds, buys now and then) or active (everything; the default)\n"
           "  --samples FILE     write a CSV row of the game's progress every game minute to FILE\n"
           "  --screenshot FILE  save the last frame as PNG (with --frames)\n"
           "  --now TIME         start the local clock at TIME (\"MM/dd/yyyy HH:mm:ss\"); it runs on with the run\n"
           "  --adverts MODE     which advert services can serve: both (default), primary, fallback or none\n"
           "  --content FILE     play with the content file FILE (the look, boss maps, quests, adverts and\n"
           "                     economy of the game) instead of the shipped one, for what-if balancing\n"
           "  --dump-state       print the game state as one JSON line at exit\n"
           "  --report-fps       print the frames per second the run reached at exit\n"
           "  --export-save FILE write the saved state's save code (as the settings' EXPORT shows it) to FILE\n"
           "  --import-save FILE replace the saved state by the save code in FILE (refused codes change nothing)\n"
           "  --uncapped         draw frames as fast as the machine can instead of at the display's rate\n"
           "                     (for benchmarks; physics keeps its fixed step either way)\n";
}

}  // namespace volley::app
