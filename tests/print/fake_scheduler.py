#!/usr/bin/env python3
"""A print scheduler that answers badly, for the tests of printing's faults.

    fake_scheduler.py MODE SOCKET
    fake_scheduler.py relay SOCKET TARGET FAULT AT [PID]

Listens on the Unix socket SOCKET, prints "ready" once it does, and serves
until it is ended by its process id. In the first form every connection gets
the same answer:

  silent   reads the request and never answers
  slow     a well-formed answer, one byte a second
  trickle  an answer that never ends, one byte every 5 ms
  flood    an answer that never ends, as fast as it can be sent
  garbage  a line that is not HTTP, then closes the connection
  badipp   an HTTP answer whose IPP body cannot be read
  close    reads the request and closes the connection without an answer

A relay passes every request on to the scheduler listening on TARGET, and
its answer back, except that one request meets FAULT: AT is its number,
counted from 1 over all connections, or the name of an IPP operation
(create-job, send-document, get-job-attributes, cancel-job,
get-printer-attributes, cups-get-default) whose first request it is. FAULT
"trickle" answers that request with an answer that never ends, a byte every
5 ms, in the scheduler's place; "full" reads that request whole and answers
it, in the scheduler's place, as a scheduler whose spool disk is full does
(HTTP 413), closing the connection; "full-first" answers so once the first
chunk of the document (at most 32 KB) has come, without reading the rest; "drop" reads that request
whole and passes none of it on, and answers nothing (a document that never
reaches the scheduler); "stop" stops the scheduler (SIGSTOP to PID) before
the request reaches it. Every request after it passes unharmed. The
relay prints "fault N" when request N met the fault, and notes each request
on stderr ("request N OPERATION").
"""
import os
import signal
import socket
import socketserver
import sys
import threading
import time

# successful-ok with the two attributes every answer carries, and no more.
IPP_OK = (bytes([2, 0, 0, 0, 0, 0, 0, 1, 0x01])
          + bytes([0x47, 0, 18]) + b"attributes-charset" + bytes([0, 5]) + b"utf-8"
          + bytes([0x48, 0, 27]) + b"attributes-natural-language" + bytes([0, 5]) + b"en-us"
          + bytes([0x03]))

OPERATIONS = {
    "create-job": 0x0005,
    "send-document": 0x0006,
    "cancel-job": 0x0008,
    "get-job-attributes": 0x0009,
    "get-printer-attributes": 0x000B,
    "cups-get-default": 0x4001,
}

MODES = ("silent", "slow", "trickle", "flood", "garbage", "badipp", "close")


def http_answer(body):
    head = ("HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n"
            f"Content-Length: {len(body)}\r\n\r\n")
    return head.encode() + body


def send_without_end(connection, flood=False):
    """An answer whose header lines never end."""
    connection.sendall(b"HTTP/1.1 200 OK\r\n")
    line = b"X-Padding: 0\r\n"
    while True:
        if flood:
            connection.sendall(line * 256)
            continue
        for byte in line:
            connection.sendall(bytes([byte]))
            time.sleep(0.005)


class Stream:
    """What a connection sends, read a line or a number of bytes at a time."""

    def __init__(self, connection):
        self.connection = connection
        self.buffer = b""

    def _fill(self):
        chunk = self.connection.recv(65536)
        if not chunk:
            raise EOFError
        self.buffer += chunk

    def line(self):
        while b"\r\n" not in self.buffer:
            self._fill()
        line, _, self.buffer = self.buffer.partition(b"\r\n")
        return line + b"\r\n"

    def take(self, count):
        while len(self.buffer) < count:
            self._fill()
        data, self.buffer = self.buffer[:count], self.buffer[count:]
        return data


def read_head(stream):
    """The request's head, and its body's length (None: chunked)."""
    head = b""
    length = 0
    while True:
        line = stream.line()
        head += line
        if line == b"\r\n":
            return head, length
        name, _, value = line.partition(b":")
        name = name.strip().lower()
        if name == b"content-length":
            length = int(value.strip())
        elif name == b"transfer-encoding" and value.strip().lower() == b"chunked":
            length = None


def chunk_size(size_line):
    return int(size_line.split(b";")[0], 16)


def read_trailers(stream, send):
    while True:
        trailer = stream.line()
        send(trailer)
        if trailer == b"\r\n":
            return


def read_body(stream, length, send):
    """Reads the body (length None: chunked), giving it to `send` piece by
    piece as it comes."""
    if length is not None:
        while length > 0:
            piece = stream.take(min(length, 65536))
            send(piece)
            length -= len(piece)
        return
    while True:
        size_line = stream.line()
        send(size_line)
        size = chunk_size(size_line)
        if size == 0:
            read_trailers(stream, send)
            return
        send(stream.take(size + 2))


def read_request(connection):
    """Reads one whole request; False when the connection ended first."""
    try:
        stream = Stream(connection)
        _, length = read_head(stream)
        read_body(stream, length, lambda piece: None)
        return True
    except EOFError:
        return False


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
            elif mode in ("trickle", "flood"):
                send_without_end(connection, flood=mode == "flood")
            elif mode == "garbage":
                connection.sendall(b"\x16\x03\x01 this is not a print scheduler \xff\xfe\r\n\r\n")
            elif mode == "badipp":
                connection.sendall(http_answer(b"\x7f\x7f not IPP at all \x00\x01"))
                while connection.recv(4096):
                    pass
            # "close": nothing, the connection closes on return.
        except OSError:
            pass


def copy(source, target, cut):
    """Copies what `source` sends to `target` until either ends, and then
    ends `target`'s side too, unless the event `cut` is set (the relay
    answers in the scheduler's place)."""
    try:
        while True:
            data = source.recv(65536)
            if not data or cut.is_set():
                break
            target.sendall(data)
    except OSError:
        pass
    if not cut.is_set():
        try:
            target.shutdown(socket.SHUT_WR)
        except OSError:
            pass


class RelayHandler(socketserver.BaseRequestHandler):
    def handle(self):
        server = self.server
        client = self.request
        upstream = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            upstream.connect(server.target)
        except OSError:
            return
        cut = threading.Event()
        answers = threading.Thread(target=copy, args=(upstream, client, cut), daemon=True)
        answers.start()
        stream = Stream(client)
        try:
            while True:
                head, length = read_head(stream)
                upstream.sendall(head)
                # The operation is in the body's first bytes: what is read of
                # the body before the fault is decided goes on after it.
                pieces = []
                if length is None:
                    size_line = stream.line()
                    size = chunk_size(size_line)
                    start = stream.take(size + 2) if size else b""
                    pieces = [size_line, start]
                else:
                    start = stream.take(min(4, length))
                    pieces = [start]
                    length -= len(start)
                operation = int.from_bytes(start[2:4], "big") if len(start) >= 4 else None
                if server.meets_fault(operation):
                    if server.fault == "stop":
                        os.kill(server.pid, signal.SIGSTOP)
                    else:
                        cut.set()
                        upstream.shutdown(socket.SHUT_RDWR)
                        answers.join()
                        if server.fault == "trickle":
                            send_without_end(client)
                        if server.fault == "full-first":
                            read_first(stream, length)
                        else:
                            read_rest(stream, length, size_line if length is None else None)
                        if server.fault == "drop":
                            while client.recv(65536):
                                pass
                            return
                        client.sendall(b"HTTP/1.1 413 Request Entity Too Large\r\n"
                                       b"Content-Length: 0\r\nConnection: close\r\n\r\n")
                        client.shutdown(socket.SHUT_RDWR)
                        return
                for piece in pieces:
                    upstream.sendall(piece)
                if length is not None:
                    read_body(stream, length, upstream.sendall)
                elif size:
                    read_body(stream, None, upstream.sendall)
                else:
                    read_trailers(stream, upstream.sendall)
        except (EOFError, OSError):
            pass
        finally:
            upstream.close()


def read_first(stream, length):
    """Reads the first chunk of the document that follows a request's
    attributes (at most 32 KB of a body of that length), or what comes
    before the request ends."""
    try:
        if length is None:
            stream.take(chunk_size(stream.line()) + 2)
        else:
            stream.take(min(32 * 1024, length))
    except EOFError:
        pass


def read_rest(stream, length, size_line):
    """Reads the rest of a request whose head and first bytes were read."""
    discard = lambda data: None
    if length is not None:
        read_body(stream, length, discard)
    elif chunk_size(size_line):
        read_body(stream, None, discard)
    else:
        read_trailers(stream, discard)


class Server(socketserver.ThreadingMixIn, socketserver.UnixStreamServer):
    daemon_threads = True


class RelayServer(Server):
    def __init__(self, path, target, fault, at, pid):
        super().__init__(path, RelayHandler)
        self.target = target
        self.fault = fault
        self.at = at
        self.pid = pid
        self.count = 0
        self.met = False
        self.lock = threading.Lock()

    def meets_fault(self, operation):
        with self.lock:
            self.count += 1
            print(f"request {self.count} {operation}", file=sys.stderr, flush=True)
            if self.met:
                return False
            if isinstance(self.at, int):
                self.met = self.count == self.at
            else:
                self.met = operation == OPERATIONS[self.at]
            if self.met:
                print(f"fault {self.count}", flush=True)
            return self.met


def serve(server, path):
    os.chmod(path, 0o777)
    print("ready", flush=True)
    server.serve_forever()
    return 0


def main():
    args = sys.argv[1:]
    if len(args) == 2 and args[0] in MODES:
        mode, path = args
        if os.path.exists(path):
            os.unlink(path)
        server = Server(path, Handler)
        server.mode = mode
        return serve(server, path)
    if (len(args) in (5, 6) and args[0] == "relay" and args[3] in ("trickle", "full", "full-first", "drop", "stop")
            and (args[4].isdigit() or args[4] in OPERATIONS) and (args[3] != "stop" or len(args) == 6)):
        path, target, fault, at = args[1:5]
        pid = int(args[5]) if len(args) == 6 else 0
        if os.path.exists(path):
            os.unlink(path)
        server = RelayServer(path, target, fault, int(at) if at.isdigit() else at, pid)
        return serve(server, path)
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
