// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the time to the last row, started from outside as the program is: a bare
// program, without Qt, on one thread, that lists the folder given (its Articles folder),
// sorts the names of its task files and reads each of them once.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char *argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ARTICLES-FOLDER\n", argv[0]);
        return 2;
    }
    std::vector<std::string> names;
    DIR *dir = ::opendir(argv[1]);
    if (!dir)
        return 1;
    while (const dirent *entry = ::readdir(dir)) {
        const std::size_t n = std::strlen(entry->d_name);
        if (n >= 4 && std::strcmp(entry->d_name + n - 4, ".tsk") == 0)
            names.emplace_back(entry->d_name, n);
    }
    std::sort(names.begin(), names.end());
    static char buffer[1 << 16];
    unsigned long long bytes = 0;
    const int folder = ::dirfd(dir);
    for (const std::string &name : names) {
        const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
            bytes += static_cast<unsigned long long>(n);
            if (n < ssize_t(sizeof buffer))
                break;
        }
        ::close(fd);
    }
    ::closedir(dir);
    // The bytes read reach the outside, so no part of the reading can be left out.
    return bytes == 0 && !names.empty() ? 1 : 0;
}
