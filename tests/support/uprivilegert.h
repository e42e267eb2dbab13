// SPDX-License-Identifier: GPL-3.0-or-later
// Checks that depend on the user's own rights, run as the unprivileged user "nobody" when the test
// runs as root (as CI does), where every permission check would pass.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace uprivilegert {

struct Bruker {
    uid_t Uid;
    gid_t Gid;
};

inline std::optional<Bruker> Nobody()
{
    const passwd* p = ::getpwnam("nobody");
    if (!p)
        return std::nullopt;
    return Bruker{p->pw_uid, p->pw_gid};
}

// In a child: gives up root for good. False (with errno) when the system does not allow it.
inline bool BliNobody(const Bruker& b)
{
    return ::setgroups(0, nullptr) == 0 && ::setgid(b.Gid) == 0 && ::setuid(b.Uid) == 0;
}

// Exit status of a child that could not give up root.
inline constexpr int KanIkkeBytteBruker = 77;

// Runs `barn` in a forked child as nobody and returns its exit status (0 for success). Without
// root, or when the child cannot become nobody, returns nothing and says why.
inline std::optional<int> SomNobody(const std::function<int()>& barn, std::string& hvorfor)
{
    if (::geteuid() != 0) {
        hvorfor = "kjører ikke som root";
        return std::nullopt;
    }
    const auto nobody = Nobody();
    if (!nobody) {
        hvorfor = "brukeren nobody finnes ikke";
        return std::nullopt;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        hvorfor = std::string("fork: ") + std::strerror(errno);
        return std::nullopt;
    }
    if (pid == 0) {
        if (!BliNobody(*nobody))
            ::_exit(KanIkkeBytteBruker);
        ::_exit(barn());
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status)) {
        hvorfor = "barneprosessen ble avbrutt";
        return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    }
    if (WEXITSTATUS(status) == KanIkkeBytteBruker) {
        hvorfor = "systemet lar ikke prosessen bytte til brukeren nobody";
        return std::nullopt;
    }
    return WEXITSTATUS(status);
}

// The same with a program run as nobody: the child replaces itself with `argumenter`.
inline std::optional<int> KjorSomNobody(const std::vector<std::string>& argumenter,
                                        std::string& hvorfor)
{
    return SomNobody(
        [&] {
            std::vector<char*> argv;
            for (const std::string& a : argumenter)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            return 127;
        },
        hvorfor);
}

} // namespace uprivilegert
