// A small game of its own, made of the carry-and-stack kit: carry apples to the press, and build with the coins.
#pragma once

void BuildYard();
