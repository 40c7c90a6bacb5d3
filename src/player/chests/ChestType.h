/*
 * Tells the two chests apart, one earned by levels, one by stars.
 */
#pragma once

enum class ChestType { LEVEL_CHEST, STAR_CHEST };
