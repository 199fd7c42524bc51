// The entry point.

#include "app/application.h"

int main(int argc, char *argv[])
{
    return kitwork::runProgram(argc, argv);
}
