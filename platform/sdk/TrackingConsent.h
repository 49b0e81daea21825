#pragma once
#include <functional>

namespace platform {

// The attribution SDK's tracking-consent facade. The local provider answers a request with the settings'
// "consent.answer" ("authorized", "denied", "restricted"; anything else leaves it undetermined) on a later
// frame, through the Mailbox, never inside the call. Like a phone's system dialog, it sends the app to the
// background while it is up: a pause, then a resume with the answer.
class TrackingConsent {
public:
    // The SDK's authorisation status numbers.
    enum Status { None = -1, NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

    // Shows the consent dialog; `answered`, when given, gets the status once it is known.
    static void Request(std::function<void(int status)> answered = {});
    static int Current();
    // Requests asked so far.
    static int Requests();
    // Back to undetermined, no requests.
    static void Reset();
};

}  // namespace platform
