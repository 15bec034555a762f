#pragma once

#include <QString>
#include <functional>
#include <memory>

class UpdateInfoService;

namespace platform {
struct Services;
}
struct RunState;

namespace Startup {

// What the start-up procedure calls outside its own module; tests replace any of them.
struct StartOptions {
    // Creates and shows the main window; the splash calls it once.
    std::function<void()> showMainWindow;
    // Shows the language dialog modally; by default the real dialog.
    std::function<void(const platform::Services&, RunState&)> showLanguageDialog;
    // Creates the update-information component; by default the real one. An empty result
    // counts as a failed start.
    std::function<std::unique_ptr<UpdateInfoService>(const platform::Services&)> createUpdateInfo;
    // The splash timer's real interval; it counts 500 ms per tick whatever this is.
    int splashIntervalMs = 500;
};

// The start-up procedure: stores "Path", settles the language (asking on the first start), picks
// the help file, shows the splash and waits until it has closed, then creates and primes the
// update component. A failing step shows a message and ends the program via endProgram.
void Main(const platform::Services& services, RunState& run, const StartOptions& options);

} // namespace Startup
