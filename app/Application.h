#pragma once

#include <vector>

#include "app/Options.h"
#include "platform/desktop/DataFolder.h"

namespace app {

/// One run of the game, the same under a window and under the driver. Its host supplies the clock, device and shell,
/// the screen's size, input and frames. When it is destroyed the process can start the game afresh.
class Application {
public:
    /// Opens the player's files and sets up the services. Throws `StartupError` when the files cannot be used.
    Application(Options options, const platform::desktop::DataFolder& folder);

    /// Composes the game and loads its first scene.
    void Start();

    void RunFrame(float realSeconds);

    /// Needs a current GL context, the same one throughout the run.
    void Draw();

    /// The host runs no frames while the game is in the background.
    void SetInBackground(bool isInBackground);

    /// Runs the quit steps, commits the store and gives the requests in flight a moment to finish.
    void Quit();

private:
    /// What the run changes in the process, and puts back at its end.
    class Run {
    public:
        Run(const Options& options, const platform::desktop::DataFolder& folder);
        ~Run();
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

    private:
        std::vector<std::filesystem::path> _earlierResourceFolders;
    };

    Options _options;
    Run _run;
};

}  // namespace app
