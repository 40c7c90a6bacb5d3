/*
 * Declares a question sheet that adds just a product and its layout.
 */
#pragma once

#include "online/sheets/Sheet.h"
#include "services/store/Store.h"

/// The test store's question whether to buy.
class TestStoreSheet : public QuestionSheet {
public:
    TestStoreSheet(services::Product product, OnAnswer onAnswer)
        : QuestionSheet(std::move(onAnswer)), product(std::move(product))
    {}

private:
    ui::Element Layout() override;

    // The sheet's own copy, as it stays open after the opening call has returned.
    services::Product product;
};
