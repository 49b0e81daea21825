#include <cstdio>
int main() {
    std::puts("tessaloom: headless (no window backend yet)");
    return 0;
}
