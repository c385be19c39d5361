#include "engine/runtime/Log.h"
#include "engine/text/Localization.h"

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Tests need no display and no sound card.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // A logged error, which includes every exception that ends a task, fails the test, and so does a text that a
    // screen asks for and no table has. LogCapture expects them.
    const auto failOnError = Torv::Log::Redirect([](Torv::Log::Level level, const std::string& message) {
        if (level == Torv::Log::Level::Error)
            ADD_FAILURE() << "Logged error: " << message;
        else if (level == Torv::Log::Level::Warning && Torv::Localization::IsMissingTextWarning(message))
            ADD_FAILURE() << "Missing text: " << message;
    });
    return RUN_ALL_TESTS();
}
