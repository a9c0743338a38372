#!/usr/bin/env python3
"""A scripted game server on 127.0.0.1 for screenshots: it greets, accepts any sign-in and answers
the lobby's first requests. Prints the port it listens on, then serves one client at a time."""
import socket
import sys

NAME = sys.argv[1] if len(sys.argv) > 1 else "Taro"

REPLIES = {
    "a": ["11%1"],
    "23": ["23%2026/12/27 15:30%Lobby 1%1234%567"],
}


def lines_of(conn):
    buf = b""
    while True:
        data = conn.recv(4096)
        if not data:
            return
        buf += data
        while b"\r\n" in buf:
            line, buf = buf.split(b"\r\n", 1)
            yield line.decode("utf-8", "replace")


def send(conn, line):
    conn.sendall(line.encode("utf-8") + b"\r\n")


def main():
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", 0))
    server.listen(1)
    print(server.getsockname()[1], flush=True)
    greeted = set()
    while True:
        conn, _ = server.accept()
        with conn:
            for line in lines_of(conn):
                if line == "a" and id(conn) in greeted:
                    continue  # keep-alive
                if line == "a":
                    greeted.add(id(conn))
                if line.startswith("20001%") or line.startswith("20005%"):
                    send(conn, "12%1%" + NAME)
                    send(conn, "21%" + NAME + "%こんにちは")
                elif line == "59":
                    break
                for reply in REPLIES.get(line, []):
                    send(conn, reply)


if __name__ == "__main__":
    main()
