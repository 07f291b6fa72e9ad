#include "platform/ScriptedUi.h"

namespace lbx {
namespace {

const char* kindName(ScriptedUi::Kind k) {
    switch (k) {
        case ScriptedUi::Kind::Message:
            return "message";
        case ScriptedUi::Kind::Ask:
            return "question";
        case ScriptedUi::Kind::Input:
            return "input box";
        case ScriptedUi::Kind::Secret:
            return "code prompt";
        case ScriptedUi::Kind::Folder:
            return "folder choice";
        case ScriptedUi::Kind::File:
            return "file choice";
        case ScriptedUi::Kind::Printer:
            return "printer dialog";
    }
    return "?";
}

}  // namespace

ScriptedUi::ScriptedUi() : previous_(&ui()) { setUi(this); }
ScriptedUi::~ScriptedUi() { setUi(previous_); }

ScriptedUi& ScriptedUi::expectMessage(std::string text) {
    expected_.push_back({Kind::Message, std::move(text), false, std::nullopt, std::nullopt});
    return *this;
}
ScriptedUi& ScriptedUi::expectAsk(std::string text, bool answer) {
    expected_.push_back({Kind::Ask, std::move(text), answer, std::nullopt, std::nullopt});
    return *this;
}
ScriptedUi& ScriptedUi::expectInput(std::string prompt, std::optional<std::string> answer) {
    expected_.push_back({Kind::Input, std::move(prompt), false, std::move(answer), std::nullopt});
    return *this;
}
ScriptedUi& ScriptedUi::expectSecret(std::string prompt, std::optional<std::string> answer) {
    expected_.push_back({Kind::Secret, std::move(prompt), false, std::move(answer), std::nullopt});
    return *this;
}
ScriptedUi& ScriptedUi::expectFolder(std::optional<std::string> answer) {
    expected_.push_back({Kind::Folder, "", false, std::move(answer), std::nullopt});
    return *this;
}
ScriptedUi& ScriptedUi::expectFile(std::optional<std::string> answer) {
    expected_.push_back({Kind::File, "", false, std::move(answer), std::nullopt});
    return *this;
}

ScriptedUi& ScriptedUi::expectPrinter(std::string start, std::optional<PrinterChoice> answer) {
    expected_.push_back({Kind::Printer, std::move(start), false, std::nullopt, std::move(answer)});
    return *this;
}

void ScriptedUi::setPrinters(std::vector<std::string> names, std::string standard) {
    printers_ = std::move(names);
    defaultPrinter_ = std::move(standard);
}

std::string ScriptedUi::report() const {
    std::string r;
    for (const auto& f : failures_) r += f + "\n";
    for (const auto& s : expected_)
        r += std::string("still expected: ") + kindName(s.kind) + " \"" + s.text + "\"\n";
    return r;
}

ScriptedUi::Step ScriptedUi::take(Kind kind, const std::string& text) {
    shown_.push_back(text);
    if (expected_.empty() || expected_.front().kind != kind ||
        text.find(expected_.front().text) == std::string::npos) {
        std::string f = std::string("unexpected ") + kindName(kind) + ": \"" + text + "\"";
        if (!expected_.empty())
            f += std::string(" (expected ") + kindName(expected_.front().kind) + " \"" +
                 expected_.front().text + "\")";
        failures_.push_back(f);
        throw UnexpectedPrompt(f);
    }
    Step s = expected_.front();
    expected_.pop_front();
    return s;
}

void ScriptedUi::message(const std::string& text) { take(Kind::Message, text); }
bool ScriptedUi::ask(const std::string& text) { return take(Kind::Ask, text).yes; }
bool ScriptedUi::askYes(const std::string& text) {
    yesDefaultAsks_.push_back(text);
    return ask(text);
}
std::optional<std::string> ScriptedUi::input(const std::string&, const std::string& prompt,
                                             const std::string& defaultValue) {
    inputDefaults_.push_back(defaultValue);
    return take(Kind::Input, prompt).answer;
}
std::optional<std::string> ScriptedUi::secret(const std::string&, const std::string& prompt) {
    return take(Kind::Secret, prompt).answer;
}
std::optional<std::string> ScriptedUi::chooseFolder(const std::string& caption,
                                                    const std::string&) {
    return take(Kind::Folder, caption).answer;
}
std::optional<std::string> ScriptedUi::chooseFile(const std::string& caption, const std::string&,
                                                  const std::string&, bool) {
    return take(Kind::File, caption).answer;
}
std::optional<PrinterChoice> ScriptedUi::choosePrinter(const std::string&,
                                                       const std::string& printer) {
    return take(Kind::Printer, printer).printer;
}
void ScriptedUi::progressStart(const std::string& text, int) {
    progressSteps_ = 0;
    progressShown_.push_back(text);
    ++progressDepth_;
}
void ScriptedUi::progressStep(int) { ++progressSteps_; }
void ScriptedUi::progressFinish() {
    if (progressDepth_ > 0) --progressDepth_;
}

}  // namespace lbx
