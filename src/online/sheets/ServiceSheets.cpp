/*
 * Opens a sheet for each request of the local store, ad and social providers. A call returns as
 * soon as the sheet is added, and the answer comes later through the callback that the sheet
 * keeps. The ad status has no callback, since it only informs. The two plainest sheets are defined
 * here, and the others have files of their own.
 */
#include "online/sheets/ServiceSheets.h"

#include "core/util/Log.h"
#include "online/sheets/TestAccountSheet.h"
#include "online/sheets/TestStoreSheet.h"
#include "online/sheets/VideoSheet.h"

namespace {

// Adds only the layout: the buttons, the cross and the back key all answer through QuestionSheet.
class TestPostSheet : public QuestionSheet {
public:
    TestPostSheet(std::string title, std::string text, OnAnswer onAnswer)
        : QuestionSheet(std::move(onAnswer)), title(std::move(title)), text(std::move(text))
    {}

private:
    ui::Element Layout() override
    {
        return Window(title, {
                                 kit::Icon("icons/envelope", 220),
                                 kit::Inset({kit::Paragraph(text, 44)}),
                                 kit::Note("This is a test. Nothing leaves this device."),
                                 Choices("Send"),
                             });
    }

    std::string title;
    std::string text;
};

// Derives from Sheet directly, because there is no yes or no to report.
class AdStatusSheet : public Sheet {
public:
    explicit AdStatusSheet(std::vector<services::AdPresenter::StatusLine> lines) : lines(std::move(lines)) {}

private:
    ui::Element Layout() override
    {
        ui::Elements rows;
        for (const auto& [name, value] : lines) {
            rows.push_back(kit::ListRow({kit::Heading(name, 42), kit::Note(value).FillWidth().Align({1, 0.5f})}));
        }
        return Window("Ad Status", {kit::Inset(rows), kit::Note("No ad network is connected.")});
    }

    // Nobody waits for an answer, so closing is all there is to do.
    void Cancel() override { Close(); }

    // A copy, because the sheet outlives the call that was given the lines by reference.
    std::vector<services::AdPresenter::StatusLine> lines;
};

template <class T, class... Args>
void Open(Node& canvas, Args&&... args)
{
    // The child's name depends on T, so `template` is needed for the compiler to read Add<T> as a
    // template call. Each call makes a new node and does not look for a sheet that is already
    // open.
    canvas.AddChild(ClassName(typeid(T))).template Add<T>(std::forward<Args>(args)...);
}

} // namespace

void ServiceSheets::ConfirmPurchase(const services::Product& product, std::function<void(bool)> onAnswer)
{
    // The product is copied into the sheet, so the caller's reference need not outlast this call.
    Open<TestStoreSheet>(GetNode(), product, std::move(onAnswer));
}

void ServiceSheets::PlayPlaceholder(double seconds, std::function<void(bool)> onClosed)
{
    Open<VideoSheet>(GetNode(), seconds, std::move(onClosed));
}

void ServiceSheets::ShowAdStatus(const std::vector<StatusLine>& lines)
{
    Open<AdStatusSheet>(GetNode(), lines);
}

void ServiceSheets::AskForTestAccount(std::function<void(const std::optional<services::SocialToken>&)> onAnswer)
{
    Open<TestAccountSheet>(GetNode(), std::move(onAnswer));
}

void ServiceSheets::ConfirmPost(const std::string& title, const std::string& text, std::function<void(bool)> onAnswer)
{
    Open<TestPostSheet>(GetNode(), title, text, std::move(onAnswer));
}
