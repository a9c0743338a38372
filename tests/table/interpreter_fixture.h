#pragma once

// The real table window with its interpreter, fed the server's table lines directly, and the
// program outside the table as the interpreter sees it.

#include "table_fixture.h"

#include "fake_program.h"
#include "game/interpreters/mahjong_client.h"
#include "i18n/i18n.h"
#include "scene/tiles136_logic.h"

namespace velmor::test {

struct InterpreterTable : TableFixture {
    FakeProgram program;
    TI18n i18n;
    TMahjongClient& client() { return *live_client_f(*window->mj); }
    TMahjongEngine& mj() { return *window->mj; }
    TTiles136Logic& scene() { return *window->mj->tiles136; }

    InterpreterTable()
    {
        client().program = &program;
        client().pump = [] {};
        mj().I18n = &i18n;
        mj().frontName = mj().myname = QStringLiteral("Taro");
    }
    void line(const QString& l) { client().process_p(l.split(u'%', Qt::SkipEmptyParts), QStringLiteral("8%") + l); }
    void lines(const QStringList& ls)
    {
        for (const QString& l : ls)
            line(l);
    }

};

} // namespace velmor::test
