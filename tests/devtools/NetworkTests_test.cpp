/*
 * Runs blockingCurl and loadSites against sockets on loopback and checks three things: the printed
 * text, the result returned, and the bytes the server received. A LocalHttpServer answers with a
 * prepared reply, while a LocalListener stands for a peer that stays silent or is gone. The upload
 * tests wait on the returned result before they read the Console, since the text may come from
 * another thread. The fetch tests get their answer straight from the call.
 */
#include "devtools/NetworkTests.hpp"

#include "support/LocalHttpServer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

namespace zm {
namespace {

using test::LocalHttpServer;
using test::LocalListener;

/// Console text from any thread, kept in order.
class Console {
public:
    // The returned callback captures this, so the Console has to outlive whatever still holds the
    // callback. In these tests the result is waited for before the Console goes out of scope.
    ConsoleOut out() {
        return [this](std::string_view text) {
            std::lock_guard lock(mutex_);
            text_ += text;
        };
    }
    // Returns a copy made under the lock. A reference would let the caller read the string while
    // another thread appends to it.
    std::string text() {
        std::lock_guard lock(mutex_);
        return text_;
    }
    // Works on the copy from text() and takes no lock itself, because std::mutex must not be
    // locked twice by one thread.
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        const std::string all = text();
        // A line counts once its newline has arrived: "a\nb" gives just "a", and empty text gives
        // no lines.
        for (std::size_t start = 0, end; (end = all.find('\n', start)) != std::string::npos; start = end + 1) {
            out.push_back(all.substr(start, end - start));
        }
        return out;
    }

private:
    std::mutex mutex_;
    std::string text_;
};

class UploadTest : public ::testing::Test {
protected:
    // image and imageBytes have their initial values before this body runs, although they are
    // declared further down. The stream is a temporary, so the file is closed and complete when
    // the statement ends.
    UploadTest() { std::ofstream(image, std::ios::binary) << imageBytes; }
    ~UploadTest() override { std::filesystem::remove(image); }

    // The process id in the name keeps test processes that run side by side from overwriting or
    // deleting each other's file.
    const std::filesystem::path image =
        std::filesystem::temp_directory_path() / ("zm-upload-" + std::to_string(::getpid()) + ".png");
    // 8 + 3000 = 3008 bytes. The length 8 is given explicitly, and the line ends inside the data
    // would expose an upload that treats it as text.
    const std::string imageBytes = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(3000, '\x7f');
};

// The steps print in order, and the last line comes once the transfer is over and says how it went.
TEST_F(UploadTest, TheFormArrivesWithItsImageAndTheLastLineSaysHowTheTransferEnded) {
    const struct {
        const char* status;
        const char* last;
    } cases[] = {
        {"200 OK", "completed upload: succeeded"},
        {"500 Internal Server Error", "completed upload: failed (HTTP 500)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        LocalHttpServer server(test::httpReply(c.status, "thanks"));
        Console console;
        auto done = blockingCurl(
            {.endpoint = "http://127.0.0.1:" + std::to_string(server.port()) + "/", .imagePath = image.string()},
            console.out());
        // get() blocks until the transfer has ended, so the lines read below are complete. It
        // yields true for the 200 case and false for the 500 case, though both were answered.
        EXPECT_EQ(done.get(), std::string(c.status) == "200 OK");
        const auto lines = console.lines();
        // This must stop the test on a mismatch, because the checks below index up to lines[5].
        ASSERT_EQ(lines.size(), 6u) << console.text();
        EXPECT_EQ(lines[0], "inside thread");
        EXPECT_EQ(lines[1], "starting upload!");
        EXPECT_EQ(lines[2], "inside thread");
        // rfind with position 0 can match at the very start only, which makes it a prefix test.
        // The rest of this line is left open.
        EXPECT_EQ(lines[3].rfind("upload result: ", 0), 0u) << lines[3];
        EXPECT_EQ(lines[4], "completed");
        EXPECT_EQ(lines[5], c.last);

        const std::string request = server.request();
        EXPECT_EQ(request.rfind("POST / HTTP/1.1\r\n", 0), 0u) << request.substr(0, 80);
        EXPECT_NE(request.find("Content-Type: multipart/form-data; boundary="), std::string::npos);
        // One search string runs from the part's headers straight into the image bytes. A match
        // therefore proves the field name, a file name without its directory, the content type,
        // and all 3008 bytes unchanged and directly after the blank line.
        EXPECT_NE(request.find("Content-Disposition: form-data; name=\"image\"; filename=\"" +
                               image.filename().string() + "\"\r\nContent-Type: image/png\r\n\r\n" + imageBytes),
                  std::string::npos);
    }
}

TEST_F(UploadTest, AnUploadThatCannotStartSaysWhyAndFails) {
    // Opening a listener and closing it again yields a port number that was free a moment ago, so
    // a connection to it is refused.
    LocalListener closed;
    const std::string refused = "http://127.0.0.1:" + std::to_string(closed.port()) + "/";
    closed.close();
    // Each case breaks one thing. The unreadable image is paired with the refusing endpoint on
    // purpose: the message names the file, so reading it must fail before a connection is tried.
    const struct {
        UploadOptions options;
        const char* last;
    } cases[] = {
        {{.endpoint = "", .imagePath = image.string()},
         "completed upload: failed (no upload endpoint: set ZELLMORVO_UPLOAD_URL)"},
        {{.endpoint = refused, .imagePath = image.string()}, "completed upload: failed (Couldn't connect to server)"},
        {{.endpoint = refused, .imagePath = "/nonexistent/cute.png"},
         "completed upload: failed (cannot read /nonexistent/cute.png)"},
        {{.endpoint = "file:///etc/hostname", .imagePath = image.string()},
         "completed upload: failed (Unsupported protocol)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.endpoint);
        Console console;
        EXPECT_FALSE(blockingCurl(c.options, console.out()).get());
        // back() on an empty vector is undefined, so a silent failure has to stop the test here.
        ASSERT_FALSE(console.lines().empty());
        EXPECT_EQ(console.lines().back(), c.last);
    }
}

TEST(LoadSites, ItSendsTheBareRequestAndPrintsTheWholeReplyUntilTheServerCloses) {
    // Larger than one block, so the reply arrives in several.
    const std::string body = "User-agent: *\r\nDisallow: /private/\r\n" + std::string(3000, '#');
    // The whole reply is kept, not just the body, because the status line and headers are expected
    // in the output as well.
    const std::string answer = test::httpReply("200 OK", body);
    LocalHttpServer server(answer);
    std::string printed;
    std::size_t blocks = 0;
    // Blocks are joined in order of arrival. The view is copied at once, so nothing here depends
    // on how long the block stays valid.
    const auto out = [&](std::string_view block) {
        EXPECT_LE(block.size(), 1024u);
        printed += block;
        ++blocks;
    };
    EXPECT_TRUE(loadSites({.host = "127.0.0.1", .port = server.port(), .timeout = 5.0}, out));
    EXPECT_EQ(printed, answer);
    // Three full blocks hold 3 * 1024 = 3072 bytes and the body alone is 3036, so the headers
    // count too. It is a minimum because TCP may deliver less than a full block per read.
    EXPECT_GE(blocks, 4u);
    // Exact equality also proves that no Host or other header is sent.
    EXPECT_EQ(server.request(), "GET /robots.txt HTTP/1.0\r\n\r\n");
}

// A silent server is one that listens and never answers: the fetch gives up after its short timeout.
TEST(LoadSites, AFetchThatCannotCompletePrintsOneLineSayingWhy) {
    LocalListener silent;
    LocalListener closed;
    // The port is read while the listener still holds it, since the number is needed after the
    // close.
    const int refusedPort = closed.port();
    closed.close();
    const struct {
        int port;
        const char* why;
    } cases[] = {
        {silent.port(), "no reply within the timeout"},
        {refusedPort, "Connection refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Console console;
        EXPECT_FALSE(loadSites({.host = "127.0.0.1", .port = c.port, .timeout = 0.2}, console.out()));
        // Comparing the entire text, newline included, shows that nothing is printed before or
        // after the one line.
        EXPECT_EQ(console.text(), "fetch from 127.0.0.1:" + std::to_string(c.port) + " failed: " + c.why + "\n");
    }
}

} // namespace
} // namespace zm
