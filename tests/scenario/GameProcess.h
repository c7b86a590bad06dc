#pragma once
// The hero-arena binary as a child process the test controls: started with arguments (no shell), its output
// (stdout and stderr together) collected, stopped, killed and waited for. And the saved progress read straight
// from prefs.sqlite with SQLite, beside the game, as another program on the phone would.
//
//     GameProcess game({"--headless", "--autopilot", "--data-dir", folder.string()});
//     game.Stop();                            // SIGSTOP: the game is frozen where it stands
//     StoreRead seen = ReadStore(prefs);      // what the file holds now
//     game.Kill();                            // SIGKILL, then reaped

#include <sqlite3.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace scenario {

class GameProcess {
public:
    /// Starts HERO_ARENA_BINARY with `arguments`. [Limit: a started() check after it]
    explicit GameProcess(const std::vector<std::string>& arguments) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return;
        std::vector<std::string> argv{HERO_ARENA_BINARY};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        std::vector<char*> raw;
        for (std::string& argument : argv) raw.push_back(argument.data());
        raw.push_back(nullptr);
        m_pid = fork();
        if (m_pid == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            dup2(pipeEnds[1], STDERR_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
            execv(raw[0], raw.data());
            _exit(127);
        }
        close(pipeEnds[1]);
        m_output = pipeEnds[0];
        fcntl(m_output, F_SETFL, O_NONBLOCK);
    }
    ~GameProcess() {
        if (m_pid > 0 && !m_bReaped) Kill();
        if (m_output >= 0) close(m_output);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return m_pid > 0; }

    /// Waits up to `seconds` of wall time while collecting output; true when the process ended in that time.
    bool WaitFor(double seconds) {
        const int steps = std::max(1, int(seconds * 1000.0 / 5.0));
        for (int i = 0; i < steps; ++i) {
            Drain(5);
            if (Reap(WNOHANG)) return true;
        }
        return false;
    }
    /// SIGSTOP: the process stops between two instructions, wherever it is.
    void Stop() { kill(m_pid, SIGSTOP); }
    /// SIGKILL, then waits for it; what it wrote before dying is still collected.
    void Kill() {
        kill(m_pid, SIGKILL);
        Reap(0);
    }
    /// Waits for the end and returns the exit code (-1 when a signal ended it).
    int Wait() {
        while (!Reap(WNOHANG)) Drain(5);
        return m_exitCode;
    }
    /// Everything written so far (after Kill or Wait: everything).
    const std::string& output() {
        Drain(0);
        return m_text;
    }

private:
    void Drain(int timeoutMs) {
        pollfd fd{m_output, POLLIN, 0};
        if (poll(&fd, 1, timeoutMs) <= 0) return;
        char buffer[4096];
        ssize_t n;
        while ((n = read(m_output, buffer, sizeof buffer)) > 0) m_text.append(buffer, size_t(n));
    }
    bool Reap(int flags) {
        if (m_bReaped) return true;
        int status = 0;
        if (waitpid(m_pid, &status, flags) != m_pid) return false;
        m_bReaped = true;
        m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        Drain(0);
        return true;
    }

    pid_t m_pid = -1;
    int m_output = -1;
    bool m_bReaped = false;
    int m_exitCode = -1;
    std::string m_text;
};

struct Finished {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

/// Runs the binary with `arguments` to its end.
inline Finished RunGame(const std::vector<std::string>& arguments) {
    GameProcess game(arguments);
    if (!game.started()) return {-1, "could not start " HERO_ARENA_BINARY};
    const int code = game.Wait();
    return {code, game.output()};
}

/// The rows of prefs.sqlite as text (key -> value), or why they could not be read.
struct StoreRead {
    std::map<std::string, std::string> rows;
    /// Empty when the rows were read; "busy" when a writer held the file for longer than the wait.
    std::string problem;
    /// SQLite's integrity check: "ok" when the file is sound.
    std::string integrity;
};

/// Opens `file` as SQLite does for any program (a hot journal left by a killed writer is rolled back), runs the
/// integrity check and reads every row. Waits up to `busyMs` for a writer.
inline StoreRead ReadStore(const std::filesystem::path& file, int busyMs = 200) {
    StoreRead out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        out.problem = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return out;
    }
    sqlite3_busy_timeout(db, busyMs);
    auto each = [&](const char* sql, auto&& row) {
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        if (rc == SQLITE_OK)
            while ((rc = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
        if (rc != SQLITE_DONE && out.problem.empty())
            out.problem = (rc & 0xff) == SQLITE_BUSY ? "busy" : sqlite3_errmsg(db);
        sqlite3_finalize(statement);
    };
    auto text = [](sqlite3_stmt* statement, int column) {
        const unsigned char* value = sqlite3_column_text(statement, column);
        return std::string(value ? reinterpret_cast<const char*>(value) : "");
    };
    each("PRAGMA integrity_check", [&](sqlite3_stmt* s) { out.integrity += text(s, 0); });
    each("SELECT key, value FROM prefs", [&](sqlite3_stmt* s) { out.rows[text(s, 0)] = text(s, 1); });
    sqlite3_close(db);
    return out;
}

}  // namespace scenario
