/*
 * Turns the arguments into launch options and runs the game with them; arguments that do not parse
 * exit with 2, and a help request prints the usage and exits 0.
 */
#include <iostream>

#include "app/command_line.h"
#include "app/game_app.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = volley::app::ParseCommandLine(args);
    if (auto* error = std::get_if<volley::app::CommandLineError>(&parsed)) {
        std::cerr << "volley: " << error->message << "\nsee --help\n";
        return 2;
    }
    const auto& options = std::get<volley::app::LaunchOptions>(parsed);
    if (options.help) {
        std::cout << volley::app::UsageText();
        return 0;
    }
    return volley::app::RunGame(options);
}
