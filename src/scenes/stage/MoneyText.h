#pragma once

class PoolManager;

// Adds a pool for every kind of floating money text. Better balls pay in larger and warmer figures.
void AddMoneyTextPools(PoolManager& poolManager);
