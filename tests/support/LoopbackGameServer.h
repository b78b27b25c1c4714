#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace testing {

/// A game server on this machine. It keeps profiles by user id, finds them by attribution id, and wants the token of
/// a login for the calls that change or read one.
class LoopbackGameServer {
public:
    static constexpr std::string_view kAccessToken = "secret-access";
    static constexpr std::string_view kRefreshToken = "secret-refresh";

    struct Request {
        std::string method;
        /// As it was sent: escaped, and with its query.
        std::string target;
        /// By lower-case name.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    /// What the server does with a request in place of serving it.
    struct Answer {
        enum class Fault { None, Silence, DroppedConnection };

        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        Fault fault = Fault::None;
    };

    /// With `useTls` it presents a certificate that it has signed itself.
    explicit LoopbackGameServer(bool useTls = false);
    ~LoopbackGameServer();

    std::string Url() const;

    /// Gives `answer` to the next request whose target contains `part`.
    void AnswerNext(std::string part, Answer answer);

    /// Makes the server forget who has logged in.
    void ExpireTokens();

    /// Puts in a profile document and returns its user id.
    std::string AddProfile(std::string_view document);
    /// Null when there is none.
    engine::Json Profile(const std::string& userId) const;

    /// The requests since the last call.
    std::vector<Request> TakeRequests();
    /// The same, as the words that name their routes: "get-profile", "user-profile", "update", "login" and so on.
    std::vector<std::string> TakeCalls();

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// Runs frames until no request is in flight and no reply has led to another. Needs a `TestPlatform`.
void FinishRequests();

}  // namespace testing
