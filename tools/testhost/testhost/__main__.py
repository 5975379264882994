"""Command line: `python3 -m testhost [options]` from tools/testhost, or
tools/testhost/corvantis-testhost. Runs until SIGTERM or SIGINT."""

import argparse
import os
import signal
import sys
import threading

from .events import EventLog
from .host import TestHost
from .scenario import ScenarioError, add_arguments, scenario_from_args


def main(argv=None):
    parser = argparse.ArgumentParser(
        prog="corvantis-testhost",
        description="Local test host: answers the client's HTTP(S) requests (server information, "
                    "apps, box art, launch, quit, PIN pairing, JSON API) from a scenario.")
    add_arguments(parser)
    parser.add_argument("--events", default="-", metavar="FILE",
                        help="append JSON-lines events to FILE (default: standard output)")
    parser.add_argument("--state-dir", metavar="DIR",
                        help="keep the host key, certificate and paired clients here across runs")
    parser.add_argument("--no-stream", action="store_true", help="do not load the streaming side")
    parser.add_argument("--control", action="store_true",
                        help='answer "/_testhost/" control requests from loopback (for tests)')
    parser.add_argument("--video-file", metavar="FILE",
                        help="send this H.264/HEVC Annex B or AV1 (.obu, .ivf) file as the video, as it is")
    parser.add_argument("--video-record", metavar="FILE",
                        help="write the bitstream of every video picture sent to FILE")
    args = parser.parse_args(argv)

    try:
        scenario = scenario_from_args(args)
        for name in ("video_file", "video_record"):
            if getattr(args, name) is not None:
                scenario.stream[name] = getattr(args, name)
    except ScenarioError as exc:
        print(f"corvantis-testhost: {exc}", file=sys.stderr)
        return 2

    if args.state_dir is not None and os.path.exists(args.state_dir) and not os.path.isdir(args.state_dir):
        print(f"corvantis-testhost: --state-dir {args.state_dir} is a file, not a folder", file=sys.stderr)
        return 2
    try:
        events = EventLog(path=args.events, host_name=scenario.host_name)
    except OSError as exc:
        print(f"corvantis-testhost: cannot write events to {args.events}: {exc.strerror or exc}", file=sys.stderr)
        return 2

    stop = threading.Event()

    def on_signal(signum, frame):
        stop.set()

    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGINT, on_signal)

    try:
        host = TestHost(scenario, events=events, state_dir=args.state_dir, stream=not args.no_stream,
                        control=args.control)
        host.start()
    except OSError as exc:
        print(f"corvantis-testhost: cannot listen on {scenario.address} "
              f"(HTTP {scenario.http_port}, HTTPS {scenario.https_port}): {exc}", file=sys.stderr)
        events.close()
        return 1
    except Exception as exc:  # the streaming side could not start
        print(f"corvantis-testhost: cannot start the streaming side: {exc!r}", file=sys.stderr)
        events.close()
        return 1
    try:
        while not stop.wait(1.0):  # wakes at once on a signal; the timeout only re-checks
            pass
    finally:
        host.stop()
        events.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
