/*
 * Lists two team states, joined and left.
 */
#pragma once

enum class TeamState { JOINED, LEFT };
