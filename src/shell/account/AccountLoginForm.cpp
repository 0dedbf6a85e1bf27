#include "AccountLoginForm.h"

#include "SubmitFormExtend.h"
#include "ZODIR.h"

void AccountLoginForm::created()
{
    whileAlive(submit->clicked, [this] { Submit(); });
    // Enter in the password box sends the form as the button does.
    whileAlive(password->submit, [this](const QString&) { Submit(); });
}

void AccountLoginForm::Submit()
{
    if (!SubmitFormExtend::ValidateLogin(account, password, true))
        return;
    ZODIR::Login(account->text().trimmed(), password->text());
}
