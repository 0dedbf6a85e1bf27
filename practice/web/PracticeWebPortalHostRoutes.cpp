#include "PracticeWebPortal.h"

void PracticeWebPortal::addRoute(const char* method, const char* path, Answer answer)
{
    route(method, path, [this, answer = std::move(answer)](const Form& form) {
        const auto [status, body] = answer(form, tokenOk(form));
        return Reply{status, body};
    });
}

void PracticeWebPortal::addRoute(const char* method, const char* path, Answer answer, const QByteArray& contentType)
{
    route(method, path, [this, answer = std::move(answer), contentType](const Form& form) {
        const auto [status, body] = answer(form, tokenOk(form));
        return Reply{status, body, status == 200 ? contentType : QByteArrayLiteral("application/json")};
    });
}
