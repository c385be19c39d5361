#include "engine/runtime/Log.h"

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Tests need no display and no sound card.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // A logged error, which includes every exception that ends a task, fails the test. LogCapture expects one.
    const auto failOnError = Torv::Log::Redirect([](Torv::Log::Level level, const std::string& message) {
        if (level == Torv::Log::Level::Error)
            ADD_FAILURE() << "Logged error: " << message;
    });
    return RUN_ALL_TESTS();
}
