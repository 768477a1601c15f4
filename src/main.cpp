#include <cstdio>

int main(int, char**)
{
    std::puts("quorvale: the screens are not built yet");
    return 0;
}
