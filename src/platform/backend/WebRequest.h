#pragma once

#include <memory>
#include <string>

// One GET of an http or https address, which goes on while the game steps. Main thread only; it does its share of
// the work each time it is asked whether it is done.
class WebRequest {
public:
    explicit WebRequest(const std::string& url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool IsDone();
    // The share of the answer that has come, from 0 to 1; 0 while its length is unknown.
    float Progress() const;
    // Once done: empty on success, else what went wrong. An answer of 400 or more counts as a failure.
    const std::string& Error() const { return error; }
    const std::string& Body() const { return body; }

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer;
    std::string body;
    std::string error;
    bool isDone = false;
};
