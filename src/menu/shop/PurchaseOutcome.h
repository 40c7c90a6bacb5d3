#pragma once

struct GrantedPurchase;

/// Closes the screens that led to a purchase, and thanks the player.
void ShowPurchaseOutcome(const GrantedPurchase& purchase);
