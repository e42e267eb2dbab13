// SPDX-License-Identifier: GPL-3.0-or-later
// A temporary folder that is removed with everything in it when the test ends.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

// Creates a randomly named folder under the system's temporary directory and owns it until
// destruction.
class MidlertidigMappe {
public:
    MidlertidigMappe()
    {
        std::random_device rd;
        sti_ = std::filesystem::temp_directory_path() / ("kurvelo-test-" + std::to_string(rd()));
        std::filesystem::create_directories(sti_);
    }
    ~MidlertidigMappe()
    {
        std::error_code ec;
        // Gives the owner back rights a test may have removed from the folder, which would stop
        // the removal. The error code keeps both calls from throwing in a destructor.
        std::filesystem::permissions(sti_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(sti_, ec);
    }
    // A copy would delete the same folder a second time, perhaps while the other is in use.
    MidlertidigMappe(const MidlertidigMappe&) = delete;
    MidlertidigMappe& operator=(const MidlertidigMappe&) = delete;

    std::filesystem::path Sti(std::string_view navn) const { return sti_ / navn; }

    std::string Skriv(std::string_view navn, std::string_view innhold) const
    {
        const auto sti = Sti(navn);
        // The unnamed stream closes at the end of this statement, so the content is written out
        // before the path is returned.
        std::ofstream(sti, std::ios::binary).write(innhold.data(),
                                                   static_cast<std::streamsize>(innhold.size()));
        return sti.string();
    }

    const std::filesystem::path& Rot() const { return sti_; }

private:
    std::filesystem::path sti_;
};
