/*
 * Checks that opening an address runs an xdg-open program found on PATH, with the address as its
 * single argument, and reports failure when no such program is found. Each test points PATH at a
 * temporary folder, calls OpenAddress, and puts the old PATH back straight after the call, so
 * later tests see it unchanged.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/OpenAddress.h"
#include "support/TempAppFolder.h"

TEST(OpenAddress, WithoutXdgOpenSaysItCouldNotOpen) {
    TempAppFolder empty;  // a folder with no programs in it
    const char* old = std::getenv("PATH");
    // getenv returns null when PATH is unset; it is then restored as an empty string.
    std::string saved = old ? old : "";
    ::setenv("PATH", empty.App().c_str(), 1);
    bool opened = OpenAddress("https://www.buildaroo.example/");
    ::setenv("PATH", saved.c_str(), 1);
    EXPECT_FALSE(opened);
}

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(OpenAddress, HandsTheAddressToXdgOpenWithoutAShell) {
    TempAppFolder bin;
    std::string fifo = bin.App() + "/opened";
    // A named pipe lets the test wait for the script's output however late the spawned program
    // runs.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A stand-in xdg-open that reports the one argument it was given.
    bin.WriteRaw("xdg-open", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + fifo + "'\n");
    // owner_all gives the owner read, write and execute, which the script needs to be run from
    // PATH.
    std::filesystem::permissions(bin.Root() / "xdg-open", std::filesystem::perms::owner_all);
    int reader = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);  // read-write: never blocks, never hangs up
    ASSERT_GE(reader, 0);

    const char* old = std::getenv("PATH");
    std::string saved = old ? old : "";
    ::setenv("PATH", (bin.App() + ":/usr/bin:/bin").c_str(), 1);
    // Shell characters stay part of the one argument.
    std::string address = "mailto:support@buildaroo.example?subject=a b;echo x";
    bool opened = OpenAddress(address);
    ::setenv("PATH", saved.c_str(), 1);
    EXPECT_TRUE(opened);

    pollfd p{reader, POLLIN, 0};
    // The program may run after OpenAddress returns, so the test waits up to 10 s for the pipe to
    // become readable.
    ASSERT_EQ(::poll(&p, 1, 10000), 1) << "the stand-in xdg-open never ran";
    char buffer[256] = {};
    ssize_t n = ::read(reader, buffer, sizeof buffer - 1);
    ::close(reader);
    ASSERT_GT(n, 0);
    // "$#" printing 1 shows that the spaces, semicolon and question mark reached the script as one
    // argument, not split or run by a shell.
    EXPECT_EQ(std::string(buffer, static_cast<size_t>(n)), "1|" + address);
}
