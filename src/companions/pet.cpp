/*
 * Defines the shared current pet number, 100 until something assigns it.
 */
#include "companions/pet.h"

int Pet::Pet_N = 100;
