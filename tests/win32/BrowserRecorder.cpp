// Stands in for the web browser in the first-run tests: appends the page it is asked to open to a
// log file, one line per call.  browser_recorder <log file> <url>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    std::FILE* log = std::fopen(argv[1], "a");
    if (log == nullptr) return 1;
    std::fprintf(log, "%s\n", argv[2]);
    std::fclose(log);
    return 0;
}
