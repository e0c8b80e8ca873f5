/*
 * Tests how the pause screen fetches new game settings over HTTP, with a server on the local
 * machine, and how it reads the server's host from the environment. loadNewSettings hands back a
 * reply that a worker completes, while the settings themselves change only when a frame resumes
 * the waiting task. The tests therefore wait for the reply first, then run a frame and look at the
 * settings, the label or the console.
 */
#include "states/PauseState.hpp"

#include "data/GameData.hpp"
#include "objects/MoneyController.hpp"
#include "objects/StringObject.hpp"
#include "states/EndScreenFixture.hpp"
#include "support/LocalHttpServer.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zm {
namespace {

using test::EndScreenFixture;

class PauseSettingsTest : public ::testing::Test {
protected:
    PauseSettingsTest() { pause = play.openLevel("1_1")->moneyController->pauseState; }

    /// A frame of the loop with the tasks it resumes at its end.
    void frame() {
        // The tasks come last, as in the loop, so a reply is applied after the frame's update and
        // draw.
        play.frame();
        play.scene.runtime.runningCoroutines.resumeAll();
    }
    // A reference to the live settings, so each call sees what a frame has just applied.
    GameSettings& settings() { return play.scene.runtime.data->settings; }
    static FetchOptions local(int port) { return {.host = "127.0.0.1", .port = port, .timeout = 5.0}; }

    // Declared before pause, so the pause screen is released before the fixture it was made in.
    EndScreenFixture play;
    std::shared_ptr<PauseState> pause;
};

TEST_F(PauseSettingsTest, TheReplyIsAppliedOnTheNextFrameAndTheLabelShows) {
    // The body holds a plain pair, a quoted value containing a comma, and a line without a value,
    // which must not create an entry.
    test::LocalHttpServer server(test::httpReply("200 OK", "gull_speed,333\r\nnew_key,\"a,b\"\r\nlonely\r\n"));
    const auto reply = pause->loadNewSettings(local(server.port()));
    reply.wait(); // the worker's own end, not a time
    ASSERT_TRUE(reply.get().ok()) << reply.get().error;
    EXPECT_EQ(server.request(), "GET /zmsettings/index.php HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_NE(settings().find("gull_speed"), std::optional<double>(333.0)); // nothing before a frame takes it
    EXPECT_FALSE(pause->settingsLabel);

    frame();
    EXPECT_EQ(settings().find("gull_speed"), std::optional<double>(333.0));
    EXPECT_FALSE(settings().find("lonely"));
    ASSERT_TRUE(pause->settingsLabel);
    EXPECT_EQ(pause->settingsLabel->string, "newSettingsLoaded");
    EXPECT_DOUBLE_EQ(pause->settingsLabel->pos.x, 20.0);
    EXPECT_DOUBLE_EQ(pause->settingsLabel->pos.y, 20.0);
    EXPECT_EQ(*pause->settingsLabel->tint, (Tint{200.0, 0.0, 0.0, 255.0}));
    // A scroll factor of 0 keeps the label in place when the camera scrolls.
    EXPECT_DOUBLE_EQ(pause->settingsLabel->scrollFactor->x, 0.0);
}

TEST_F(PauseSettingsTest, AFailedFetchIsOneConsoleLineAndChangesNothing) {
    // Opening and closing a listener yields a port on which nothing listens, so the connection is
    // refused at once instead of running into the timeout.
    test::LocalListener closed;
    const int refused = closed.port();
    closed.close();
    // The body would be a valid setting, so only the 404 status keeps it from being applied.
    test::LocalHttpServer missing(test::httpReply("404 Not Found", "gull_speed,1\n"));
    const struct {
        int port;
        std::string line;
    } cases[] = {
        {missing.port(), "new settings: fetch from 127.0.0.1:" + std::to_string(missing.port()) +
                             " failed: the server answered HTTP/1.0 404 Not Found\n"},
        {refused, "new settings: fetch from 127.0.0.1:" + std::to_string(refused) + " failed: Connection refused\n"},
    };
    const auto before = settings().find("gull_speed");
    for (const auto& c : cases) {
        // The worker has ended before the capture starts, so the printed line comes from the frame
        // that takes the reply.
        pause->loadNewSettings(local(c.port)).wait();
        ::testing::internal::CaptureStdout();
        frame();
        const std::string printed = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(printed.find(c.line), std::string::npos) << printed;
    }
    EXPECT_EQ(settings().find("gull_speed"), before);
    EXPECT_FALSE(pause->settingsLabel);
}

// A name without a port gets port 80. An empty value, a port that is not a number and a port
// without a host give no result but a reason.
TEST(PauseSettingsHost, TheHostComesFromTheEnvironmentWithAnOptionalPort) {
    const struct {
        const char* value;
        std::optional<std::pair<std::string, int>> host;
    } cases[] = {
        {"", std::nullopt},
        {"dev.example", std::pair<std::string, int>{"dev.example", 80}},
        {"127.0.0.1:8080", std::pair<std::string, int>{"127.0.0.1", 8080}},
        {"host:http", std::nullopt},
        {":81", std::nullopt},
    };
    // The variable belongs to the whole process: each row overwrites the one before, and it is
    // removed after the loop so that later tests do not see it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ::setenv(PauseState::kSettingsHostVariable, c.value, 1);
        std::string why;
        const std::optional<FetchOptions> got = PauseState::settingsHost(why);
        ASSERT_EQ(got.has_value(), c.host.has_value()) << why;
        if (got) {
            EXPECT_EQ(got->host, c.host->first);
            EXPECT_EQ(got->port, c.host->second);
        } else {
            EXPECT_FALSE(why.empty());
        }
    }
    ::unsetenv(PauseState::kSettingsHostVariable);
}

} // namespace
} // namespace zm
