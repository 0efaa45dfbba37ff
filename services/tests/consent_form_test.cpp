/*
 * Tests the scripted consent form through its updates, its showing and its reset. A test scripts
 * the form, requests an update and then, where the case needs it, shows the form, with Outcome
 * collecting the completions. Completions run inside the call that takes them, so the checks
 * follow directly without waiting. The journal comparisons pin which calls were recorded and in
 * what order.
 */
#include "services/ScriptedConsentForm.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Services {
namespace {

using Answer = ScriptedConsentForm::Answer;

// An empty optional in the list is a success and a text is an error. Keeping a list rather than
// the last value also exposes a missing or repeated completion.
struct Outcome {
    std::vector<std::optional<std::string>> completions;
    ScriptedConsentForm::Completion Record() {
        // The callback holds a pointer to this object, which must therefore stay in place until
        // the completion has run.
        return [this](const std::optional<std::string>& error) { completions.push_back(error); };
    }
};

TEST(ScriptedConsentFormTest, AnUpdateGivesTheRegionsStatusOrTheScriptedError) {
    struct Case {
        const char* name;
        bool regionNeedsConsent;
        bool underAge;
        bool formAvailable;
        std::optional<std::string> error;
        ConsentStatus status;
        bool available;
        const char* journal;
    };
    // A form is available just when consent is required and a form is scripted: "region does not
    // ask" has one scripted and still reports none. Being under age outweighs the region's need,
    // and a failed update leaves the status Unknown.
    const Case cases[] = {
        {"region asks", true, false, true, std::nullopt, ConsentStatus::Required, true, "update"},
        {"region asks, no form", true, false, false, std::nullopt, ConsentStatus::Required, false, "update"},
        {"region does not ask", false, false, true, std::nullopt, ConsentStatus::NotRequired, false,
         "update"},
        {"under age", true, true, true, std::nullopt, ConsentStatus::NotRequired, false, "update under-age"},
        {"error", true, false, true, std::string("offline"), ConsentStatus::Unknown, false, "update"},
    };
    for (const Case& c : cases) {
        ScriptedConsentForm form;
        form.ScriptRegionNeedsConsent(c.regionNeedsConsent);
        form.ScriptFormAvailable(c.formAvailable);
        if (c.error) {
            // Has to come before the request below, since it applies to the next update.
            form.ScriptNextUpdateError(*c.error);
        }
        Outcome outcome;
        form.RequestConsentInfoUpdate({c.underAge}, outcome.Record());
        EXPECT_EQ(outcome.completions, std::vector<std::optional<std::string>>{c.error}) << c.name;
        EXPECT_EQ(form.Status(), c.status) << c.name;
        EXPECT_EQ(form.IsConsentFormAvailable(), c.available) << c.name;
        EXPECT_EQ(form.Journal(), std::vector<std::string>{c.journal}) << c.name;
    }
}

TEST(ScriptedConsentFormTest, TheShownFormEndsWithThePlayersAnswerAndResetAsksAgain) {
    struct Case {
        const char* name;
        Answer answer;
        bool error;
        ConsentStatus status;
    };
    // Closing isn't an error, yet like a failure it leaves consent Required; the form counts as
    // shown in all three cases.
    const Case cases[] = {
        {"consents", Answer::Consent, false, ConsentStatus::Obtained},
        {"closes", Answer::Close, false, ConsentStatus::Required},
        {"form fails", Answer::Error, true, ConsentStatus::Required},
    };
    for (const Case& c : cases) {
        ScriptedConsentForm form;
        form.ScriptAnswer(c.answer);
        // The update comes first because it moves the status from Unknown to Required, without
        // which no form would be due. An empty completion is accepted.
        form.RequestConsentInfoUpdate({}, {});
        Outcome outcome;
        form.LoadAndShowConsentFormIfRequired(outcome.Record());
        ASSERT_EQ(outcome.completions.size(), 1u) << c.name;
        EXPECT_EQ(outcome.completions[0].has_value(), c.error) << c.name;
        EXPECT_EQ(form.Status(), c.status) << c.name;
        EXPECT_EQ(form.FormsShown(), 1) << c.name;
    }

    // An answer given is kept by later updates; nothing more is shown until a reset.
    ScriptedConsentForm form;
    // No answer is scripted for this form, so the Obtained status below also shows that consenting
    // is the default.
    form.RequestConsentInfoUpdate({}, {});
    form.LoadAndShowConsentFormIfRequired({});
    form.RequestConsentInfoUpdate({}, {});
    EXPECT_EQ(form.Status(), ConsentStatus::Obtained);
    Outcome outcome;
    form.LoadAndShowConsentFormIfRequired(outcome.Record());
    // A show that isn't required completes without an error. The journal still records it as a
    // second "show", while the count of forms stays at 1.
    EXPECT_EQ(outcome.completions, std::vector<std::optional<std::string>>{std::nullopt});
    EXPECT_EQ(form.FormsShown(), 1);

    form.Reset();
    EXPECT_EQ(form.Status(), ConsentStatus::Unknown);
    form.RequestConsentInfoUpdate({}, {});
    // The earlier update kept Obtained; after the reset the same call asks for consent afresh.
    EXPECT_EQ(form.Status(), ConsentStatus::Required);
    EXPECT_EQ(form.Journal(),
              (std::vector<std::string>{"update", "show", "update", "show", "reset", "update"}));
}

TEST(ScriptedConsentFormTest, ShowingWithoutAnAvailableFormEndsWithAnError) {
    ScriptedConsentForm form;
    form.ScriptFormAvailable(false);
    form.RequestConsentInfoUpdate({}, {});
    Outcome outcome;
    form.LoadAndShowConsentFormIfRequired(outcome.Record());
    ASSERT_EQ(outcome.completions.size(), 1u);
    // Unlike the show that isn't required, this one reports an error, because consent is still
    // needed and there is no form to get it with.
    EXPECT_TRUE(outcome.completions[0].has_value());
    EXPECT_EQ(form.FormsShown(), 0);
    EXPECT_EQ(form.Status(), ConsentStatus::Required);
}

} // namespace
} // namespace Services
