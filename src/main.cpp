#include <iostream>

int main() {
    std::cout << "Skirmark 1.0.2\n";
    return 0;
}
