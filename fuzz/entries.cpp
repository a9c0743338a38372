#include "entries.h"
#include "game/interpreters/mahjong_client_replay.h"

#include "app/application.h"
#include "app/form1.h"
#include "app/form_quit.h"
#include "app/secret_store.h"
#include "app/windows.h"
#include "base/base64.h"
#include "base/clock.h"
#include "base/data_folder.h"
#include "base/diagnostics.h"
#include "base/url_opener.h"
#include "game/controllers/mahjong_engine_replay.h"
#include "game/names.h"
#include "i18n/i18n.h"
#include "records/log_panel.h"
#include "records/download_panel.h"
#include "records/record_opener.h"
#include "records/xml_siai.h"
#include "scene/tiles136_logic.h"
#include "table/form_table.h"
#include "vg/vg_effects.h"
#include "vg/vg_image.h"
#include "vg/vg_stage.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QGuiApplication>
#include <QWindow>
#include <QPlainTextEdit>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QTimer>

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <optional>
#include <span>
#include <vector>
#include <utility>

namespace velmor::fuzz {

namespace {

// An object built on first use and kept, never destroyed, to the end of the process: the windows
// must not outlive the application object, and what the targets test is input, not teardown.
template <typename T>
class Lasting {
public:
    template <typename... Args>
    explicit Lasting(Args&&... args)
    {
        new (storage_) T(std::forward<Args>(args)...);
    }
    T& get() { return *std::launder(reinterpret_cast<T*>(storage_)); }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
};

// The data folder of the process; removed when the process ends normally.
QTemporaryDir& dataFolder()
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/velmor_fuzz-XXXXXX"));
    return folder;
}

// What every target needs once: the application object (unless the caller made one, as the test
// program does), a data folder of its own and the virtual clock as the program's clock.
class Process {
public:
    Process()
    {
        if (!QCoreApplication::instance()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            app_.emplace(argc_, argv_);
        }
        qputenv("VELMOR_DATA_DIR", dataFolder().path().toUtf8());
        Clock::setCurrent(&clock_);
        // The offscreen platform's notes on every window would drown the fuzzer's own output.
        previousHandler_ = qInstallMessageHandler(&Process::onMessage);
    }
    VirtualClock& clock() { return clock_; }

private:
    static void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            previousHandler_(type, context, text);
    }

    static inline QtMessageHandler previousHandler_ = nullptr;
    int argc_ = 1;
    char name_[12] = "velmor_fuzz";
    char* argv_[2] = {name_, nullptr};
    std::optional<QApplication> app_;
    VirtualClock clock_;
};

Process& process()
{
    static Lasting<Process> p;
    return p.get();
}

// Opens nothing: no page or folder may leave the process.
class NoOpener : public UrlOpener {
public:
    bool open(const QUrl&) override { return true; }
};

// Closes each dialog that waits for an answer whenever the program would wait for its user:
// nobody is there to answer it.
void closeWaitingDialogs()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (dialog && dialog->isVisible() && dialog->testAttribute(Qt::WA_ShowModal))
            dialog->reject();
    }
}

// Set while the target lets the event loop wait between two inputs, where no dialog waits: the
// walk over every top-level widget would cost as much as a small input.
bool idleBetweenInputs = false;

// The target's connection to a record file that exists, opened at the first call that finds it;
// nullptr while it cannot be opened.
sqlite3* schemaKeeper(const QString& path)
{
    static Lasting<std::map<QString, sqlite3*>> kept;
    std::map<QString, sqlite3*>& connections = kept.get();
    if (const auto at = connections.find(path); at != connections.end())
        return at->second;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_SHAREDCACHE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    connections.emplace(path, db);
    return db;
}

// The whole client as the program starts it (startClient), watched for any connection attempt.
class Client {
public:
    Client()
    {
        process();
        // The client opens a record file for each piece of work, and each new connection reads the
        // file's schema again: for the round starts that nearly every input announces, that was a
        // tenth of an input's time. In this process the connections share one cache, and with it
        // the schema, which a connection of the target's own (schemaKeeper) keeps from one input to
        // the next. The client's statements and its opening and closing stay as they are.
        sqlite3_enable_shared_cache(1);
        UrlOpener::setCurrent(&opener_);
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [] {
            if (!idleBetweenInputs)
                closeWaitingDialogs();
        });
        startClient(app_);
        // Any attempt counts, also one that fails or closes again within the same input.
        QObject::connect(&form1()->clsock().socket(), &QAbstractSocket::stateChanged,
                         [this](QAbstractSocket::SocketState state) {
                             if (state != QAbstractSocket::UnconnectedState)
                                 dialled = true;
                         });
        // The record database exists from the start, as after a first sign-in.
        form_log()->ensure_db_p();
        schemaKeeper(form_log()->database().path());
        if (Tform_download* download = form_download())
            schemaKeeper(download->database().path());
        // Posting wins is switched on, so a win offer reaches its checks (no key: nothing is sent).
        form1()->settings().api.bool_twitter_on = true;
    }

    // Set when the client's socket left its unconnected state.
    bool dialled = false;

private:
    NoOpener opener_;
    std::optional<Application> app_;
};

Client& client()
{
    static Lasting<Client> c;
    return c.get();
}

// The windows never paint on the screen: painting every open window after every line and timer
// tick was nearly all of an input's time. Windows opened by an input are held after its settle.
// The walk over every widget costs: it runs only when the number of platform windows changed, as
// it does when a window is shown for the first time.
void holdWindowPainting()
{
    static qsizetype windowsHeld = -1;
    const qsizetype windows = QGuiApplication::allWindows().size();
    if (windows == windowsHeld)
        return;
    windowsHeld = windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->updatesEnabled())
            w->setUpdatesEnabled(false);
}

// What a paint of one shown item depends on: its place and opacity, and what it shows. Its
// visibility already says whether its parents are shown. Its order among its siblings only says
// when it paints: every item brought to the front takes a new order.
//  - A plain picture shows its pixmap: two pictures of one face at one place and size paint alike,
//    and the pools hand a face's pictures to one place and another from deal to deal.
//  - Any other item shows what its own setters last made of it: the item itself and the versions of
//    its content and of each effect on it.
std::size_t itemPaintState(const QGraphicsItem* item)
{
    std::size_t print = 0xcbf29ce484222325ULL;
    const auto mix = [&print](auto value) {
        std::size_t bits = 0;
        static_assert(sizeof(value) <= sizeof(bits));
        std::memcpy(&bits, &value, sizeof(value));
        print = (print ^ bits) * 0x100000001b3ULL;
    };
    const QTransform t = item->sceneTransform();
    for (const qreal v : {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy(), item->effectiveOpacity()})
        mix(v);
    const QGraphicsObject* graphics = item->toGraphicsObject();
    const auto* object = graphics ? qobject_cast<const vg::TvgObject*>(graphics) : nullptr;
    // The print's low bits, which name its slot below, depend only on the low bits of what was
    // mixed, and a double's low bits are mostly zero: the last steps spread every bit over all.
    const auto finish = [&print] {
        print ^= print >> 33;
        print *= 0xff51afd7ed558ccdULL;
        print ^= print >> 33;
        return print;
    };
    if (!object) {
        mix(item);
        return finish();
    }
    mix(object->width());
    mix(object->height());
    if (object->metaObject() == &vg::TvgImage::staticMetaObject && object->effects().empty()) {
        mix(static_cast<const vg::TvgImage*>(object)->picture().cacheKey());
        return finish();
    }
    mix(item);
    mix(object->contentVersion());
    for (const vg::TvgEffect* effect : object->effects()) {
        mix(effect);
        mix(effect->enabled());
        mix(effect->opacity());
        mix(effect->version());
    }
    return finish();
}

long paintsSoFar = 0;
long itemsPaintedSoFar = 0;

// Between two inputs the program is idle, as between two bursts of a server's lines: its event
// loop waits once, and what waits for that happens (the record files close their connections).
void waitIdle()
{
    QEventLoop idle;
    QTimer::singleShot(0, &idle, &QEventLoop::quit);
    idleBetweenInputs = true;
    idle.exec();
    idleBetweenInputs = false;
}

// Every shown item of the table scene that the input left in a state it was never painted in paints
// once, as a view repaints what changed, into a small picture: the painting code sees what the
// lines made of the scene at a fraction of a window's cost. Painting an item again in a state it
// was painted in runs the same code on the same data: most inputs never reach the table, and most
// of those that do leave most of it as an earlier input did.
void paintTable()
{
    Tform_table* table = form_table();
    if (!table || !table->stage())
        return;
    // The states painted so far, each in the slot its low bits name: a state that another one
    // pushed out is at worst painted once more. Allocated once: a set's node for each new state
    // cost more than the lookups.
    constexpr std::size_t kSlots = std::size_t{1} << 18;
    static Lasting<std::vector<std::size_t>> paintedStates(kSlots, std::size_t{0});
    static Lasting<std::vector<QGraphicsItem*>> changedItems;
    std::vector<std::size_t>& painted = paintedStates.get();
    std::vector<QGraphicsItem*>& changed = changedItems.get();
    changed.clear();
    vg::TvgStage& stage = *table->stage();
    // Topmost first, as the scene lists them.
    for (QGraphicsItem* item : stage.items()) {
        if (!item->isVisible())
            continue; // most are the pools' hidden pictures
        const std::size_t state = itemPaintState(item);
        std::size_t& slot = painted[state & (kSlots - 1)];
        if (slot != state) {
            slot = state;
            changed.push_back(item);
        }
    }
    if (changed.empty())
        return;
    ++paintsSoFar;
    itemsPaintedSoFar += static_cast<long>(changed.size());
    static QImage picture(104, 96, QImage::Format_ARGB32_Premultiplied);
    // The scene scaled into the picture, keeping its aspect, as a render of the whole scene would.
    const QRectF scene = stage.sceneRect();
    const qreal scale = std::min(picture.width() / scene.width(), picture.height() / scene.height());
    QTransform view;
    view.scale(scale, scale);
    view.translate(-scene.left(), -scene.top());
    QPainter painter(&picture);
    QStyleOptionGraphicsItem option;
    for (auto it = changed.rbegin(); it != changed.rend(); ++it) {
        QGraphicsItem* item = *it;
        painter.save();
        painter.setWorldTransform(item->sceneTransform() * view);
        painter.setOpacity(item->effectiveOpacity());
        option.exposedRect = item->boundingRect();
        item->paint(&painter, &option, nullptr);
        painter.restore();
    }
}

QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Long enough for the longest timer chain a line can start (the next-hand watchdog's minute).
constexpr qint64 kSettleMs = 61000;

// What is still armed after an input's lines: a timer chain; the physics tick alone, while bodies
// still move; or only the timers that tick whatever the lines were and whose tick changes nothing
// now: the keep-alive (the fuzzed client never connects, so it sends nothing), the next-hand
// watchdog while no game is played (it counts only during one), and the physics tick while every
// body sleeps.
enum class Armed { Chain, PhysicsAlone, Idle };

Armed armedTimers(VirtualClock& clock)
{
    ServerConnection& connection = form1()->clsock();
    // Asked at every tick of a settle: nothing allocated.
    std::array<Clock::CallbackId, 4> idle{connection.pingTimer.pendingCallback()};
    std::size_t n = 1;
    if (!connection.playingMJ)
        idle[n++] = connection.nextTimer.pendingCallback();
    Clock::CallbackId physics = 0;
    if (Tform_table* table = form_table(); table && table->mj && table->mj->tiles136) {
        TTiles136Logic& scene = *table->mj->tiles136;
        if (!scene.physics() || scene.physics()->at_rest())
            idle[n++] = scene.timer_physics.pendingCallback();
        else
            physics = scene.timer_physics.pendingCallback();
    }
    if (clock.onlyPending(std::span(idle.data(), n)))
        return Armed::Idle;
    idle[n++] = physics;
    return physics != 0 && clock.onlyPending(std::span(idle.data(), n)) ? Armed::PhysicsAlone : Armed::Chain;
}

// Ticks of the physics alone after which moving bodies count as settled too. The first ticks step
// the world and move the sprites; stepping a pile of discards on until every body sleeps took a
// second and more of ticks, up to a third of the target's time, and runs no other code.
constexpr int kPhysicsTicksAlone = 4;

// Runs the clock up to kSettleMs on, so that every timer chain the input started runs to its end,
// and stops early once only idle timers are left: ticking them on to the minute's end costs most
// of an input's time and finds nothing. It stops only when it finds them alone twice, one tick
// apart and with the posted events handled, so that a moved sprite is synced by the physics tick
// and a chain started by a posted event is run.
void settle(VirtualClock& clock)
{
    const qint64 end = clock.nowMs() + kSettleMs;
    bool quietBefore = false;
    int physicsAlone = 0;
    const auto quietAfter = [&physicsAlone](Armed armed) {
        return armed == Armed::Idle || (armed == Armed::PhysicsAlone && physicsAlone > kPhysicsTicksAlone);
    };
    while (const std::optional<qint64> due = clock.nextDue()) {
        if (*due > end)
            break;
        const Armed armed = armedTimers(clock);
        physicsAlone = armed == Armed::PhysicsAlone ? physicsAlone + 1 : 0;
        bool quiet = quietAfter(armed);
        if (quiet) {
            QCoreApplication::processEvents();
            quiet = quietAfter(armedTimers(clock));
        }
        if (quiet && quietBefore)
            return;
        quietBefore = quiet;
        clock.advance(*due - clock.nowMs());
    }
    clock.advance(end - clock.nowMs());
}

// The schema of a database file, read without writing anything; "missing" when it cannot be opened.
QStringList schemaOf(const QString& path)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(db, &sqlite3_close);
    if (rc != SQLITE_OK)
        return {QStringLiteral("missing")};
    QStringList rows;
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(db, "select type, name, tbl_name, ifnull(sql, '') from sqlite_master order by type, name",
                       -1, &raw, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, &sqlite3_finalize);
    while (raw && sqlite3_step(raw) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < 4; ++c)
            row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, c)));
        rows << row.join(u'|');
    }
    return rows;
}

QStringList filesIn(const QString& folder)
{
    QStringList files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << root.relativeFilePath(it.next());
    files.sort();
    return files;
}

// Deletes every game of the record database; true when there was one to delete.
bool clearRecords(const QString& path)
{
    sqlite3* db = schemaKeeper(path);
    if (!db)
        return false;
    // A delete writes (and syncs) even when there is nothing to delete. The question is asked after
    // every input: prepared once for each kept connection, and reset at once, so that it holds no
    // lock on the table.
    static Lasting<std::map<sqlite3*, sqlite3_stmt*>> questions;
    sqlite3_stmt*& any = questions.get()[db];
    if (!any)
        sqlite3_prepare_v2(db, "select 1 from table_sqlite_log limit 1", -1, &any, nullptr);
    const bool rows = any && sqlite3_step(any) == SQLITE_ROW;
    if (any)
        sqlite3_reset(any);
    if (rows)
        sqlite3_exec(db, "delete from table_sqlite_log", nullptr, nullptr, nullptr);
    return rows;
}

// The rounds that the lines announced go again, with the download list's rows: kept, they would
// make every later round start longer (its reload writes a memo line for each time a row has not
// got yet), and an input would depend on the inputs before it.
void forgetAnnouncedRounds(Tform_download& download)
{
    download.current_log_id.clear();
    download.current_kyoku_id.clear();
    // The list holds what the file holds: rows are deleted only when there is one.
    if (!download.data_list().empty()) {
        if (sqlite3* db = schemaKeeper(download.database().path()))
            sqlite3_exec(db, "delete from table_sqlite_timestamps", nullptr, nullptr, nullptr);
        download.load_db_p();
    }
}

// Clearing an empty memo still lays its document out again.
void clearMemo(QPlainTextEdit* memo)
{
    if (memo && !memo->document()->isEmpty())
        memo->clear();
}

// A reader that throws has refused its input, which is what it should do: the target looks for
// crashes and hangs, so the refusal ends only the read it came from.
template <typename Body>
void tolerated(Body&& body) noexcept
{
    try {
        body();
    } catch (...) {
        // Nothing to report: see above.
    }
}

// Every leaf a reader's table names, read with its own type; a failing read ends only itself.
void readEveryLeaf(const TypedElement& part)
{
    for (const ElementBinding& b : part.bindings()) {
        const QString name = QString::fromLatin1(b.name);
        tolerated([&] {
            if (b.kind == ValueKind::Integer)
                part.integer(name);
            else if (b.kind == ValueKind::Text)
                part.text(name);
        });
    }
}

void readWithSecondReader(const QString& xml)
{
    tolerated([&] {
        XmlDocument doc = XmlDocument::parse(xml);
        const xml_siai::IXMLLogType log = xml_siai::Getlog(doc);
        const xml_siai::IXMLHeaderType header = log.Get_Header();
        readEveryLeaf(header);
        const IntegerList counts = header.Get_Round_count();
        for (int i = 0, n = counts.count(); i < n; ++i)
            tolerated([&] { counts.Get_Item(i); });
        const xml_siai::IXMLBodyType body = log.Get_Body();
        for (int i = 0, n = body.count(); i < n; ++i)
            tolerated([&] { readEveryLeaf(body.Get_Round(i)); });
    });
}

} // namespace

void startClient(std::optional<Application>& app)
{
    StartupOptions options;
    options.instancePort = 0;
    options.showSplash = false;
    options.secretStore = [] { return std::make_unique<MemorySecretStore>(); };
    app.emplace(std::move(options));
    if (!app->start()) {
        std::fputs("the client did not start\n", stderr);
        std::abort();
    }
    form_quit()->setQuitHandler([] {});
}

long tablePaints() { return paintsSoFar; }

long tableItemsPainted() { return itemsPaintedSoFar; }

std::string serverLines(const std::uint8_t* data, std::size_t size)
{
    Client& c = client();
    Tform1& form = *form1();
    ServerConnection& connection = form.clsock();
    // Each input starts where a closed connection leaves the client, with empty memos and an empty
    // download list, and ends there too: what an input made it frees again, so that libFuzzer's leak check, which runs
    // after every input that kept memory, runs only after one that leaked. The end of one input is
    // the start of the next: the connection closes there once, not a second time.
    static bool closed = false;
    const auto closeConnection = [&form] {
        form.disconnect_p();
        clearMemo(form.output);
        // The games that the lines pushed go again: kept, every later sign-in would read them all.
        Tform_log& records = *form_log();
        if (clearRecords(records.database().path()))
            records.load_db_p();
        records.Memo1.clear();
        if (Tform_table* table = form_table())
            clearMemo(table->memo_table);
        if (Tform_download* download = form_download()) {
            forgetAnnouncedRounds(*download);
            download->Memo1.clear();
        }
    };
    // Where the next input starts: closed, any window the closing opened held, and what it posted
    // handled.
    const auto closeForNextInput = [&closeConnection] {
        closeConnection();
        holdWindowPainting();
        QCoreApplication::processEvents();
        waitIdle();
    };
    if (!std::exchange(closed, false))
        closeForNextInput();
    const QByteArray bytes = bytesOf(data, size);
    // Segments of a length the input chooses, cutting lines and characters as the network does.
    const qsizetype segment = 1 + static_cast<qsizetype>(size % 509);
    for (qsizetype at = 0; at < bytes.size(); at += segment)
        connection.receive_p(bytes.mid(at, segment));
    // The last line ends too, so that nothing carries over to the next input.
    connection.receive_p(QByteArrayLiteral("\r\n"));
    settle(process().clock());
    holdWindowPainting();
    // What the windows posted meanwhile is handled now, not in the next input.
    QCoreApplication::processEvents();
    paintTable();
    closeForNextInput();
    closed = true;
    if (std::exchange(c.dialled, false))
        return "a server line made the client open a connection";
    return {};
}

std::string pushedInsert(const std::uint8_t* data, std::size_t size)
{
    client();
    Tform_log& log = *form_log();
    const QString database = log.database().path();
    const QString folder = data_folder();
    const QStringList files = filesIn(folder);
    const QStringList schema = schemaOf(database);
    log.process_insert_p(base64_encode(bytesOf(data, size)));
    process().clock().advance(kSettleMs);
    std::string fault;
    if (filesIn(folder) != files)
        fault = "a pushed statement changed the files of the data folder";
    else if (schemaOf(database) != schema)
        fault = "a pushed statement changed the schema of the record database";
    // Each input ends with an empty table and empty lists: rows kept from earlier inputs would make
    // every reload slower, and memory kept from one input to the next sets off the leak check.
    clearRecords(database);
    log.load_db_p();
    log.Memo1.clear();
    QCoreApplication::processEvents();
    waitIdle();
    return fault;
}

namespace {
// Every round of an opened record through the replay's interpreter, as the hand-over and the
// stepping feed it: the dice line, the three setting lines, then the decoded moves.
void replayRounds(const OpenedRecord& opened)
{
    static Lasting<TMahjongEngine_replay> mj;
    static const bool created = [] {
        mj.get().output = [](const QString&) {};
        mj.get().make_client = TMahjongClient_replay::factory();
        mj.get().on_create_p();
        return true;
    }();
    (void)created;
    TMahjongEngine_replay& replay = mj.get();
    const auto run = [&](const QString& line) {
        replay.process_p(line.split(u'%', Qt::SkipEmptyParts), line);
    };
    for (const auto& round : opened.rounds) {
        replay.initMJ_p();
        replay.frontName = replay.name[0];
        replay.set_sync(false);
        const QStringList bulk = round->command_bulk.split(u'%', Qt::SkipEmptyParts);
        if (bulk.size() >= 6)
            run(bulk.mid(3, 3).join(u'%'));
        run(round->command_setting);
        run(round->command_ba_setting);
        run(round->command_pai_setting);
        if (bulk.size() < 7)
            continue;
        const QStringList steps = QString::fromUtf8(QByteArray::fromBase64(bulk[6].toUtf8())).split(u'#', Qt::SkipEmptyParts);
        for (const QString& step : steps.mid(0, 2000))
            run(step);
        replay.all_timer_off_p();
    }
}
} // namespace

std::string recordXml(const std::uint8_t* data, std::size_t size)
{
    process();
    static Lasting<TI18n> i18n;
    const QString xml = QString::fromUtf8(bytesOf(data, size));
    auto entry = std::make_shared<THaihuData>();
    entry->on_create_p();
    const auto opened = open_record(entry, xml, text_lookup(i18n.get()), [](const QString&) {});
    readWithSecondReader(xml);
    if (opened)
        replayRounds(*opened);
    return {};
}

} // namespace velmor::fuzz
