// How every offer is paid for without money: a ticket if the player has one, and an advertisement otherwise.
#pragma once

#include "engine/core/Handler.h"

enum class FreePayment { Ticket, Advertisement };

// What `TakeFreePath` would take now.
FreePayment NextFreePayment();
// A ticket grants at once. An advertisement grants only once it has been watched, which may be later or never.
FreePayment TakeFreePath(const engine::Handler<>& grant);
