#!/usr/bin/env python3
"""A print scheduler that answers badly, for the tests of printing's faults.

    fake_scheduler.py MODE SOCKET

Listens on the Unix socket SOCKET, prints "ready" once it does, and serves
until it is ended by its process id. Every connection gets the same answer:

  silent   reads the request and never answers
  slow     a well-formed answer, one byte a second
  garbage  a line that is not HTTP, then closes the connection
  badipp   an HTTP answer whose IPP body cannot be read
  close    reads the request and closes the connection without an answer
"""
import os
import socket
import socketserver
import sys
import time

# successful-ok with the two attributes every answer carries, and no more.
IPP_OK = (bytes([2, 0, 0, 0, 0, 0, 0, 1, 0x01])
          + bytes([0x47, 0, 18]) + b"attributes-charset" + bytes([0, 5]) + b"utf-8"
          + bytes([0x48, 0, 27]) + b"attributes-natural-language" + bytes([0, 5]) + b"en-us"
          + bytes([0x03]))


def http_answer(body):
    head = ("HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n"
            f"Content-Length: {len(body)}\r\n\r\n")
    return head.encode() + body


def read_request(connection):
    """Reads the request's head and as much of its body as it announces."""
    data = b""
    while b"\r\n\r\n" not in data:
        chunk = connection.recv(4096)
        if not chunk:
            return False
        data += chunk
    head, _, body = data.partition(b"\r\n\r\n")
    length = 0
    for line in head.split(b"\r\n"):
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-length":
            length = int(value.strip())
    while len(body) < length:
        chunk = connection.recv(4096)
        if not chunk:
            return False
        body += chunk
    return True


class Handler(socketserver.BaseRequestHandler):
    def handle(self):
        mode = self.server.mode
        connection = self.request
        try:
            if not read_request(connection):
                return
            if mode == "silent":
                while connection.recv(4096):
                    pass
            elif mode == "slow":
                for byte in http_answer(IPP_OK):
                    connection.sendall(bytes([byte]))
                    time.sleep(1)
            elif mode == "garbage":
                connection.sendall(b"\x16\x03\x01 this is not a print scheduler \xff\xfe\r\n\r\n")
            elif mode == "badipp":
                connection.sendall(http_answer(b"\x7f\x7f not IPP at all \x00\x01"))
                while connection.recv(4096):
                    pass
            # "close": nothing, the connection closes on return.
        except OSError:
            pass


class Server(socketserver.ThreadingMixIn, socketserver.UnixStreamServer):
    daemon_threads = True


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("silent", "slow", "garbage", "badipp", "close"):
        print(__doc__, file=sys.stderr)
        return 2
    mode, path = sys.argv[1], sys.argv[2]
    if os.path.exists(path):
        os.unlink(path)
    server = Server(path, Handler)
    server.mode = mode
    os.chmod(path, 0o777)
    print("ready", flush=True)
    server.serve_forever()
    return 0


if __name__ == "__main__":
    sys.exit(main())
