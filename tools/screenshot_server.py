#!/usr/bin/env python3
"""A scripted game server on 127.0.0.1 for screenshots and for trying the client by hand: it greets,
accepts any sign-in, answers the lobby's first requests (user counts, table lists) and, for the lobby
chat lines "stats" and "charts" (or the search dialog's requests), sends a statistics page and the
last-hundred-games charts. Given a game-record XML file as its second argument, it pushes that game
to the client's record database ("20034") once the client is in the lobby, as a finished game of the
signed-in player. A reservation of a table ("39") is answered with a seat at table 12 and the short
scripted game of tools/scripted_game.py, whose prompts and scenes it prints. With --pace SECONDS the
game waits that long after each move (0.35 s unless given). Prints the port it listens on, then serves
one client at a time."""
import base64
import os
import re
import select
import socket
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scripted_game  # noqa: E402

ARGS = sys.argv[1:]
PACE = 0.35
if len(ARGS) >= 2 and ARGS[0] == "--pace":
    PACE = float(ARGS[1])
    ARGS = ARGS[2:]
NAME = ARGS[0] if len(ARGS) > 0 else "Taro"
RECORD = ARGS[1] if len(ARGS) > 1 else None


def pushed_record(path):
    """The server's insert of one finished game: all 35 columns of the record table, the XML last
    but five, Base64 of the UTF-8 statement."""
    xml = open(path, encoding="utf-8").read()

    def tag(name):
        m = re.search("<%s>([^<]*)</%s>" % (name, name), xml)
        return m.group(1) if m else ""

    def quoted(text):
        return "'" + text.replace("'", "''") + "'"

    names = [tag("username_player_%d" % i) for i in range(1, 5)]
    ranks = [tag("final_jyuni_player_%d" % i) or "0" for i in range(1, 5)]
    points = [tag("final_point_player_%d" % i) or "0" for i in range(1, 5)]
    me = names.index(NAME) if NAME in names else 0
    start = tag("game_start_date")
    values = ["null", tag("log_id")] + [tag("id_player_%d" % i) or "0" for i in range(1, 5)]
    values += [quoted(n) for n in names]
    values += ["'y'", quoted(start), quoted(tag("game_end_date") or start), "1", "0", "0", tag("rule_id")]
    values += ranks + points
    values += [ranks[me], points[me], quoted(xml), "100", quoted(NAME), "0", "0", "0", "0", "''"]
    sql = "insert into table_sqlite_log values(%s)" % ",".join(values)
    return "20034%" + base64.b64encode(sql.encode("utf-8")).decode("ascii")


def record(fields, values):
    """A table record of `fields` "#"-separated fields with the given values at their positions."""
    r = ["-"] * fields
    for position, value in values.items():
        r[position] = value
    return "#".join(r)


def accepting(table, rule, names):
    # The lobby shows fields 0 (table), 22 (rule) and 17 to 20 (the four seats).
    seats = (names + ["-"] * 4)[:4]
    return record(23, {0: table, 22: rule, 17: seats[0], 18: seats[1], 19: seats[2], 20: seats[3]})


def playing(table, rule, names, round_, spectators):
    # The lobby shows fields 26 to 33: table, rule, four seats, round, spectators.
    values = [table, rule] + names + [round_, spectators]
    return record(34, {26 + i: v for i, v in enumerate(values)})


def table_lists(rule, level):
    """The replies to the table-list request of a rule and level."""
    entries = [
        "No.12  受付中  東南戦-赤5  (3/4)  太郎・花子・Kenji",
        "No.13  対戦中  東2局 1本場  yuki・Mao・次郎・Lee",
        "No.14  受付中  東南戦-赤5  (1/4)  さくら",
        "No.15  対戦中  南1局  ryo・Anna・健太・Sora",
        "No.16  受付中  (0/4)",
    ]
    # The entries, then the rule id and the level as the last two fields.
    return [
        "%".join(["20043"] + entries + [rule, level]),
        "20008%x%1%x%" + "$".join([accepting("12", "東南戦-赤5", ["太郎", "花子", "Kenji"]),
                                   accepting("14", "東南戦-赤5", ["さくら"])]),
        "20008%x%0%x%" + "$".join([playing("13", "東南戦-赤5", ["yuki", "Mao", "次郎", "Lee"], "東2局", "3"),
                                   playing("15", "東南戦-赤5", ["ryo", "Anna", "健太", "Sora"], "南1局", "0")]),
    ]


def statistics(name):
    """A statistics page ("105", fields 1 to 574) and the newest rates ("608") of a player."""
    f = [str((i * 37) % 900 + 10) for i in range(575)]
    f[0] = "105"
    f[1] = "+3,250"
    for i in (43, 44, 45, 46):
        f[i] = str(100000 + i * 977)  # playing times in seconds
    for i in (51, 52, 53, 54):
        f[i] = str(1500 + i * 7)  # average game times
    f[573] = "1712.45"
    f[574] = name
    rates = ["608"] + [str(i * 3) for i in range(1, 45)]
    return ["%".join(rates), "%".join(f)]


def charts(name):
    """The four series of the last hundred games ("687" to "690")."""
    rate, rank, r = [], [], 1600.0
    for i in range(100):
        r += ((i * 53) % 17 - 7) * 1.7
        rate.append("%.1f" % r)
        rank.append("%.2f" % (2.2 + ((i * 31) % 11 - 5) * 0.05))
    return [
        "%".join(["687", name] + rate),
        "688%" + name + "%100%80%130%60%190%220%160",
        "%".join(["689", name] + rank),
        "690%" + name + "%2.1%2.0%1.9%2.05",
    ]


def replies(line):
    if line == "a":
        return ["11%1"]
    if line.startswith("20001%") or line.startswith("20005%"):
        return ["12%1%" + NAME, "21%" + NAME + "%こんにちは"]
    if line == "23":
        # Field 1: players connected; field 2: players in the lobby.
        return ["23%1234%567"] + ([pushed_record(RECORD)] if RECORD else [])
    parts = line.split("%")
    if parts[0] == "20043" and len(parts) == 3:
        return table_lists(parts[1], parts[2])
    if line == "21%form1%stats" or parts[0] == "105":
        return statistics(parts[1] if parts[0] == "105" else "花子")
    if line == "21%form1%charts" or parts[0] == "687":
        return charts(parts[1] if parts[0] == "687" else "花子")
    if parts[0] == "21" and len(parts) == 3:
        return ["21%" + NAME + "%" + parts[2]]
    return []


def send(conn, line):
    conn.sendall(line.encode("utf-8") + b"\r\n")


class Visit:
    """The scripted game of one reservation, stepped by the connection loop: it sends its lines,
    sleeps its pauses without blocking the lobby's answers, and waits for the client's lines."""

    def __init__(self, conn):
        self.conn = conn
        self.steps = scripted_game.seated(NAME, PACE)
        self.waiting = None
        self.wake = 0.0

    def timeout(self):
        if self.waiting is not None:
            return None
        return max(0.0, self.wake - time.monotonic())

    def takes(self, line):
        return self.waiting is not None and re.match(self.waiting, line) is not None

    def advance(self, line=None):
        """Runs the steps up to the next pause or wait; False once the game is over."""
        if line is not None:
            self.waiting = None
        while self.waiting is None and time.monotonic() >= self.wake:
            try:
                step = self.steps.send(line)
            except StopIteration:
                return False
            line = None
            if step[0] == "send":
                send(self.conn, step[1])
            elif step[0] == "pause":
                self.wake = time.monotonic() + step[1]
            elif step[0] == "expect":
                self.waiting = step[1]
            elif step[0] == "event":
                print(step[1], flush=True)
        return True


def serve(conn):
    buf = b""
    greeted = False
    visit = None
    while True:
        timeout = visit.timeout() if visit else None
        readable, _, _ = select.select([conn], [], [], timeout)
        if readable:
            data = conn.recv(4096)
            if not data:
                return
            buf += data
        while b"\r\n" in buf:
            raw, buf = buf.split(b"\r\n", 1)
            line = raw.decode("utf-8", "replace")
            if line == "a" and greeted:
                continue  # keep-alive
            greeted = greeted or line == "a"
            if line == "59":
                return
            if visit and visit.takes(line):
                if not visit.advance(line):
                    visit = None
                continue
            if line in ("56", "41") and visit:
                visit = None  # left the table or cancelled the reservation
                print("END", flush=True)
            if line.startswith("39%") and not visit:
                send(conn, line)  # the seat is reserved
                visit = Visit(conn)
            for reply in replies(line):
                send(conn, reply)
        if visit and not visit.advance():
            visit = None


def main():
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", 0))
    server.listen(1)
    print(server.getsockname()[1], flush=True)
    while True:
        conn, _ = server.accept()
        with conn:
            serve(conn)


if __name__ == "__main__":
    main()
