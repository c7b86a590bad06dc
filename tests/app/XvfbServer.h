#pragma once
// An Xvfb server started and stopped by a test: it picks a free display itself and says which through a pipe
// (-displayfd), so tests running side by side never collide.

#include <csignal>
#include <cstdio>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

class XvfbServer {
public:
    XvfbServer() = default;
    ~XvfbServer() { Stop(); }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    /// Starts a 540 × 960 × 24 screen; false (see problem()) when Xvfb is missing or does not come up in time.
    bool Start(const std::string& screen = "540x960x24") {
        int fds[2];
        if (pipe(fds) != 0) return Fail("no pipe");
        m_pid = fork();
        if (m_pid < 0) return Fail("cannot fork");
        if (m_pid == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            // Quiet: its chatter is not the test's.
            std::freopen("/dev/null", "w", stderr);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                   "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        pollfd waiting{fds[0], POLLIN, 0};
        while (poll(&waiting, 1, 15000) > 0) {
            char c = 0;
            if (read(fds[0], &c, 1) != 1) break;  // closed: Xvfb is gone
            if (c == '\n') break;
            number += c;
        }
        close(fds[0]);
        if (number.empty()) {
            Stop();
            return Fail("Xvfb did not start (is the xvfb package installed?)");
        }
        m_display = ":" + number;
        return true;
    }

    void Stop() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

    /// ":99" and the like, once started.
    const std::string& display() const { return m_display; }
    const std::string& problem() const { return m_problem; }

private:
    bool Fail(const char* why) {
        m_problem = why;
        return false;
    }

    pid_t m_pid = -1;
    std::string m_display;
    std::string m_problem;
};

}  // namespace test
