#include "startup.h"

int main(int argc, char* argv[])
{
    return tintavel::runApplication(argc, argv);
}
