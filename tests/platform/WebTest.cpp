/*
 * Sends requests through CurlWeb to a real HTTP server that runs on a thread of the test. The
 * fixture binds the port, starts the listener and waits until the server runs, so a test can send
 * at once. Exchange takes one request from sending to its reply, and the handler for /echo records
 * what has arrived.
 */
#include <thread>

#include <gtest/gtest.h>

#include "platform/Web.h"
#include "platform/desktop/CurlWeb.h"
#include "tests/support/Http.h"

namespace platform::desktop {
namespace {

using namespace std::chrono_literals;

class WebTest : public testing::Test {
protected:
    WebTest() {
        server.Put("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            // Runs on a thread of the server. The tests read the list after Exchange has waited
            // for the reply.
            received.push_back(request);
            response.status = 401;
            response.set_header("X-Reply", "value");
            response.set_content(request.body, "text/plain");
        });
        server.Get("/moved", [](const auto&, httplib::Response& response) { response.set_redirect("/elsewhere"); });
        // The system picks a free port, so test processes running side by side do not collide.
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Ends the listening, without which the join in the listener's destructor would wait forever.
    // The listener is declared last and so is joined while the server still exists.
    ~WebTest() override { server.stop(); }

    static WebReply Exchange(const WebRequest& request, bool isAllowed = true) {
        CurlWeb web(isAllowed);
        const Future<WebReply> reply = web.Send(request);
        // Even a refused request must not be answered within Send; its reply comes while waiting.
        EXPECT_FALSE(reply.IsDone());
        web.WaitForRequests(1min);
        return reply.Result();
    }

    httplib::Server server;
    std::vector<httplib::Request> received;
    std::string address;
    std::jthread listener;
};

TEST_F(WebTest, CarriesHeadersAndBodyBothWaysAndFollowsNoRedirect) {
    const WebReply reply = Exchange({"PUT", address + "/echo", {{"X-Token", "abc"}}, "body"});
    EXPECT_EQ(reply.status, 401);
    EXPECT_FALSE(reply.Succeeded());
    EXPECT_EQ(reply.body, "body");
    // Header names are found whatever their case.
    EXPECT_EQ(reply.Header("x-reply"), "value");
    EXPECT_EQ(received.at(0).get_header_value("X-Token"), "abc");

    // The server has nothing at the redirect's target, so a followed redirect would show as 404.
    EXPECT_EQ(Exchange({.url = address + "/moved"}).status, 302);
}

TEST_F(WebTest, RefusedRequestsSendNothingAndEndWithStatusZero) {
    // A line break in a header could smuggle in a second one, the next client may not use the web,
    // and the last address is not a web address.
    for (const WebReply& reply :
         {Exchange({"PUT", address + "/echo", {{"X-Token", "a\r\nX-Evil: 1"}}}),
          Exchange({"PUT", address + "/echo"}, false), Exchange({.url = "file:///etc/passwd"})}) {
        EXPECT_EQ(reply.status, 0);
        EXPECT_FALSE(reply.Succeeded());
    }
    EXPECT_TRUE(received.empty());
}

TEST(Web, EscapesAllThatCouldChangeARoute) {
    // Bytes outside ASCII are escaped one by one, and a space becomes %20 rather than a plus sign.
    EXPECT_EQ(EscapeUrlComponent("a/b?c=d&e f#%\xC3\xA9-._~"), "a%2Fb%3Fc%3Dd%26e%20f%23%25%C3%A9-._~");
}

}  // namespace
}  // namespace platform::desktop
