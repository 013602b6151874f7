// SPDX-License-Identifier: GPL-3.0-or-later
#include "stress/documentrounds.h"

#include "engine/document/document.h"
#include "engine/sales/salesoperations.h"
#include "stress/stressdata.h"
#include "stress/writerrounds.h"

#include <memory>
#include <optional>

namespace tw::stress {
namespace {

// Any notice means the round went wrong: nothing here fails or asks the user.
void expectDone(const Document::Outcome& outcome, const char* command) {
    if (!outcome.notices.isEmpty())
        fail(QStringLiteral("%1: %2").arg(QLatin1String(command), outcome.notices.constFirst().text));
    if (!outcome.done)
        fail(QStringLiteral("%1 was not done").arg(QLatin1String(command)));
}

// A start as the window makes it: the working copy read and its journal replayed, then the file named at start, if
// any, opened; changes the working copy holds that the file lacks are kept ("Wiederherstellen"). The start ends once
// the working copy copied from that file in the background is written, as the first command waits for it; kills
// during that copy are the opening kill test's.
std::unique_ptr<Document> start(const QString& startFile) {
    auto document = std::make_unique<Document>();
    expectDone(document->recover(), "the start");
    if (!startFile.isEmpty()) {
        const std::optional<Document::Choice> choice = document->prepareStart(startFile);
        expectDone(document->openAtStart(choice ? 0 : 1), "opening the file named at start");
        document->awaitWorkingCopy();
    }
    return document;
}

// One portion of the first recipe on the sale day, as "Hinzufügen" records it.
void sell(Document& document) {
    const Document::Ran ran = document.run([](Betrieb& betrieb) { return betrieb.run(RecordSale{0, saleDay(), 1}); });
    if (ran.change.refused() || !ran.failure.isEmpty())
        fail(QStringLiteral("the sale: %1%2").arg(ran.change.refusal, ran.failure));
}

// The open data file saved as "Speichern" saves it, or as closing does.
void save(Document& document, bool closing) {
    const Document::SaveCheck check = document.checkSave(closing);
    if (!check.refusal.isEmpty() || check.question)
        fail(QStringLiteral("saving was refused: %1").arg(check.refusal));
    expectDone(document.save(), "Speichern");
}

// Closing as the window closes: the open data file saved, if any, then the working copy.
void close(Document& document) {
    if (!document.fileName().isEmpty()) {
        say("closing with the file");
        save(document, true);
        say("saved");
    } else {
        say("closing");
    }
    if (document.close())
        fail(QStringLiteral("closing asked whether to close"));
}

} // namespace

// Closing rounds start with the data file at odd writes, so that closing saves it and copies it into the working
// copy, and from the working copy alone at even ones, so that closing serialises the data.
int documentRounds(DocumentRound kind, const QString& dataFile) {
    std::unique_ptr<Document> document;
    return serveRounds([&] { document = start(dataFile); },
                       [&](long write) {
                           if (!document)
                               document = start(write % 2 == 1 ? dataFile : QString());
                           sell(*document);
                           say("sold");
                           if (kind == DocumentRound::Saves) {
                               save(*document, false);
                               say("saved");
                               return;
                           }
                           close(*document);
                           document.reset();
                           say("closed");
                       });
}

} // namespace tw::stress
