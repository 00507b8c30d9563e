#!/usr/bin/env python3
"""Expected indicator values for the K-line engine's golden tests.

Written from the indicator definitions alone (window scans where the definitions rescan a window,
running sums where they keep running sums), never from the engine's code. Run it from anywhere:

    python3 tests/chart/kline/golden/make_golden.py

It rewrites the CSV files next to it. Each file starts with one "# key=value ..." line naming the
settings-store keys the fixture uses (texts as the settings window writes them), then a header row,
then one row per bar: the raw bar as received (texts) followed by every expected value.
"""

import math
import os
import random
import struct

FLT_MAX = 3.4028234663852886e38
NO_EXTREME = -100.0
NEGLIGIBLE = 1e-9

DEFAULTS = {
    "UDK_MA_N1": 5, "UDK_MA_N2": 10, "UDK_MA_N3": 20, "UDK_MA_N4": 60, "UDK_MA_N5": 120, "UDK_MA_N6": 250,
    "UDK_EMA_N1": 5, "UDK_EMA_N2": 10, "UDK_EMA_N3": 20, "UDK_EMA_N4": 60,
    "UDK_BollN": 20, "UDK_BollP": 2, "UDK_SAR_N1": 2, "UDK_SAR_N2": 20,
    "UDK_BBI_N1": 3, "UDK_BBI_N2": 6, "UDK_BBI_N3": 12, "UDK_BBI_N4": 24,
    "UDK_ENE_N": 25, "UDK_ENE_N1": 6, "UDK_ENE_N2": 6, "UDK_KC_N": 20, "UDK_KC_N1": 14,
    "UDK_MACD_N1": 26, "UDK_MACD_N2": 12, "UDK_MACD_N3": 9,
    "UDK_KDJ_N1": 9, "UDK_KDJ_N2": 3, "UDK_KDJ_N3": 3,
    "UDK_RSI_N1": 6, "UDK_RSI_N2": 12, "UDK_RSI_N3": 24, "UDK_ATR_N": 14, "UDK_CCI_N": 14,
    "UDK_BIAS_N1": 6, "UDK_BIAS_N2": 12, "UDK_BIAS_N3": 30, "UDK_numWRN": 10, "UDK_numWRN2": 24,
    "UDK_ARBR_N": 26, "UDK_CR_N": 26, "UDK_CR_N1": 5, "UDK_CR_N2": 10, "UDK_CR_N3": 20, "UDK_CR_N4": 60,
    "UDK_OSC_N": 20, "UDK_OSC_N1": 6,
}

FIELDS = [
    "higherPrice", "lowerPrice", "closePricePre", "openPricePre", "highestPricePre", "lowestPricePre",
    "sumClosePrice", "MA5", "MA10", "MA20", "MA60", "MA120", "MA250", "EMA", "EMA2", "EMA3", "EMA4",
    "MB", "UP", "DN", "MA", "MD", "K", "D", "J", "KDJMax", "KDJMin", "RSV",
    "SMA_MAX1", "SMA_ABS1", "SMA_MAX2", "SMA_ABS2", "SMA_MAX3", "SMA_ABS3", "RSI1", "RSI2", "RSI3",
    "macd_EMA1", "macd_EMA2", "DIF", "DEA", "MACD", "SAR", "af", "ep", "SAR_Lasttrend", "ATR", "TRi",
    "CCI", "CCI_MA", "CCI_MD", "CCI_TP", "BIAS_6", "BIAS_12", "BIAS_24", "WR", "WR2", "BBI",
    "ENE", "ENE_Upper", "ENE_Lower", "CDP", "AH", "AL", "NH", "NL", "KC_ML", "KC_ATR", "KC_UB", "KC_LB",
    "ARBR_sumHO", "ARBR_sumOL", "ARBR_sumHYC", "ARBR_sumYCL", "AR", "BR",
    "CR_M", "CR_SumP1", "CR_SumP2", "CR_P1", "CR_P2", "CR", "CR_M1", "CR_M2", "CR_M3", "CR_M4",
    "OSC", "OSCEMA",
]


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def negligible(value, price):
    return value == 0 or abs(value) < NEGLIGIBLE * abs(price)


def compute(bars, p):
    """bars: list of dicts with float o, h, l, c. Returns one dict of values per bar."""
    n = len(bars)
    O = [b["o"] for b in bars]
    H = [b["h"] for b in bars]
    L = [b["l"] for b in bars]
    C = [b["c"] for b in bars]
    out = [dict.fromkeys(FIELDS, 0.0) for _ in range(n)]

    S = []
    s = 0.0
    for c in C:
        s += c
        S.append(s)

    def maC(N, i):
        if i >= N:
            return (S[i] - S[i - N]) / N
        if i == N - 1:
            return S[i] / N
        return 0.0

    def avgC(lo, hi):  # mean close of bars lo..hi inclusive, 0 when empty
        if hi < lo:
            return 0.0
        t = 0.0
        for j in range(lo, hi + 1):
            t += C[j]
        return t / (hi - lo + 1)

    def prev(i, series):
        return series[i - 1] if i > 0 else 0.0

    for i in range(n):
        v = out[i]
        v["closePricePre"] = prev(i, C)
        v["highestPricePre"] = prev(i, H)
        v["lowestPricePre"] = prev(i, L)
        v["openPricePre"] = prev(i, O)
        v["higherPrice"] = max(O[i], C[i])
        v["lowerPrice"] = min(O[i], C[i])
        v["sumClosePrice"] = S[i]

    # MA
    for name, key in zip(["MA5", "MA10", "MA20", "MA60", "MA120", "MA250"],
                         ["UDK_MA_N1", "UDK_MA_N2", "UDK_MA_N3", "UDK_MA_N4", "UDK_MA_N5", "UDK_MA_N6"]):
        for i in range(n):
            out[i][name] = maC(p[key], i)

    # EMA
    for name, key in zip(["EMA", "EMA2", "EMA3", "EMA4"], ["UDK_EMA_N1", "UDK_EMA_N2", "UDK_EMA_N3", "UDK_EMA_N4"]):
        N = p[key]
        carry = 0.0
        for i in range(n):
            if i >= N - 1:
                if carry == 0:
                    carry = C[i]
                carry = carry + 2 * (C[i] - carry) / (N + 1)
                out[i][name] = carry

    # BOLL: middle from the window before, width from this window
    N, P = p["UDK_BollN"], p["UDK_BollP"]
    middle = 0.0
    for i in range(n):
        if i < N - 1:
            continue
        t = 0.0
        for j in range(i - N + 1, i + 1):
            t += C[j]
        m = t / N
        out[i]["MA"] = m
        if middle <= 0:
            middle = avgC(i - N + 1, i - 1)
        out[i]["MB"] = middle
        sq = 0.0
        for j in range(i - N + 1, i + 1):
            d = C[j] - m
            sq += d * d
        md = f32(math.sqrt(f32(sq / N)))
        out[i]["MD"] = md
        out[i]["UP"] = middle + P * md
        out[i]["DN"] = middle - P * md
        middle = m

    # KDJ: plain window means
    N1, N2, N3 = p["UDK_KDJ_N1"], p["UDK_KDJ_N2"], p["UDK_KDJ_N3"]
    for i in range(n):
        if i < N1 - 1:
            continue
        lo = min(L[i - N1 + 1:i + 1])
        hi = max(H[i - N1 + 1:i + 1])
        out[i]["KDJMin"], out[i]["KDJMax"] = lo, hi
        out[i]["RSV"] = 0.0 if hi == lo else (C[i] - lo) * 100 / (hi - lo)
        if i >= N2 - 1:
            t = 0.0
            for j in range(i - N2 + 1, i + 1):
                t += out[j]["RSV"]
            out[i]["K"] = t / N2
        if i >= N3 - 1:
            t = 0.0
            for j in range(i - N3 + 1, i + 1):
                t += out[j]["K"]
            out[i]["D"] = t / N3
        out[i]["J"] = max(0.0, 3 * out[i]["K"] - 2 * out[i]["D"])

    # RSI
    for k, key in enumerate(["UDK_RSI_N1", "UDK_RSI_N2", "UDK_RSI_N3"], start=1):
        N = p[key]
        up = mv = 0.0
        for i in range(n):
            if i < N - 1:
                continue
            diff = C[i] - out[i]["closePricePre"]
            up = (up * (N - 1) + max(diff, 0.0) * 1) / N
            mv = (mv * (N - 1) + abs(diff) * 1) / N
            out[i]["SMA_MAX%d" % k] = up
            out[i]["SMA_ABS%d" % k] = mv
            out[i]["RSI%d" % k] = 0.0 if mv == 0 else min(max(100 * up / mv, 0.0), 100.0)

    # MACD: DIF = first average - second; signal weight from the third period
    N1, N2, N3 = p["UDK_MACD_N1"], p["UDK_MACD_N2"], p["UDK_MACD_N3"]
    w = 2.0 / (N3 + 1)
    e1 = e2 = dea = 0.0
    for i in range(1, n):
        if e1 == 0:
            e1 = C[i]
        if e2 == 0:
            e2 = C[i]
        e1 = (2 * C[i] + (N1 - 1) * e1) / (N1 + 1)
        e2 = (2 * C[i] + (N2 - 1) * e2) / (N2 + 1)
        dif = e1 - e2
        dea = (1 - w) * dea + w * dif
        out[i].update(macd_EMA1=e1, macd_EMA2=e2, DIF=dif, DEA=dea, MACD=2 * (dif - dea))

    # SAR: the bar after decides a reversal; the last bar has none
    step, cap = p["UDK_SAR_N1"] / 100.0, p["UDK_SAR_N2"] / 100.0
    rising, ep, af, stop = False, FLT_MAX, 0.0, 0.0
    for i in range(n):
        if rising:
            if ep == NO_EXTREME or H[i] > ep:
                ep, af = H[i], min(af + step, cap)
        elif ep == NO_EXTREME or L[i] < ep:
            ep, af = L[i], min(af + step, cap)
        cand = stop + af * (ep - stop)
        b = max(i, 1) - 1
        has_next = i + 1 < n
        if has_next and ((rising and cand > L[i + 1]) or (not rising and H[i + 1] > cand)):
            sar, af, ep, rising = ep, 0.0, NO_EXTREME, not rising
        elif rising:
            sar = min(cand, L[b], L[i])
        else:
            sar = max(cand, H[i], H[b])
        out[i].update(SAR=sar, af=af, ep=ep, SAR_Lasttrend=1.0 if rising else 0.0)
        stop = sar

    # True range with the first bar's own open as its previous close; ATR from a running sum
    pc = [O[0]] + C[:-1] if n else []
    TR = [max(H[i], pc[i]) - min(L[i], pc[i]) for i in range(n)]
    N = p["UDK_ATR_N"]
    total = 0.0
    for i in range(n):
        out[i]["TRi"] = TR[i]
        total += TR[i]
        if i == N - 1:
            out[i]["ATR"] = total / N
        elif i > N - 1:
            total -= TR[i - N]
            out[i]["ATR"] = total / N

    # CCI on closes
    N = p["UDK_CCI_N"]
    for i in range(n):
        tp = (C[i] + H[i] + L[i]) / 3
        ma = maC(N, i)
        md = 0.0
        if i >= N - 1:
            for j in range(i - N + 1, i + 1):
                md += abs(ma - C[j])
            md /= N
        out[i].update(CCI_TP=tp, CCI_MA=ma, CCI_MD=md, CCI=0.0 if negligible(md, ma) else (tp - ma) / md / 0.015)

    # BIAS
    for name, key in zip(["BIAS_6", "BIAS_12", "BIAS_24"], ["UDK_BIAS_N1", "UDK_BIAS_N2", "UDK_BIAS_N3"]):
        for i in range(n):
            m = maC(p[key], i)
            out[i][name] = 0.0 if m == 0 else (C[i] - m) / m * 100

    # WR
    for name, key in [("WR", "UDK_numWRN"), ("WR2", "UDK_numWRN2")]:
        N = p[key]
        for i in range(N - 1, n):
            hh = max(H[i - N + 1:i + 1])
            ll = min(L[i - N + 1:i + 1])
            out[i][name] = 0.0 if hh == ll else 100 * (hh - C[i]) / (hh - ll)

    # BBI
    ns = [p["UDK_BBI_N1"], p["UDK_BBI_N2"], p["UDK_BBI_N3"], p["UDK_BBI_N4"]]
    for i in range(max(ns) - 1, n):
        out[i]["BBI"] = (avgC(i - ns[0] + 1, i) + avgC(i - ns[1] + 1, i) + avgC(i - ns[2] + 1, i)
                         + avgC(i - ns[3] + 1, i)) * 0.25

    # ENE
    N = p["UDK_ENE_N"]
    for i in range(N - 1, n):
        m = avgC(i - N + 1, i)
        up = (1 + p["UDK_ENE_N1"] / 100.0) * m
        lo = (1 - p["UDK_ENE_N2"] / 100.0) * m
        out[i].update(ENE_Upper=up, ENE_Lower=lo, ENE=(up + lo) * 0.5)

    # CDP from the bar before; none on the first bar
    for i in range(1, n):
        cdp = (H[i - 1] + L[i - 1] + C[i - 1]) / 3
        rng = H[i - 1] - L[i - 1]
        out[i].update(CDP=cdp, AH=cdp + rng, AL=cdp - rng, NH=2 * cdp - L[i - 1], NL=2 * cdp - H[i - 1])

    # KC
    N, N1 = p["UDK_KC_N"], p["UDK_KC_N1"]
    total, middle = 0.0, 0.0
    for i in range(n):
        total += TR[i]
        if i < N1 - 1:
            atr = total / (i + 1)
        elif i == N1 - 1:
            atr = total / N1
        else:
            total -= TR[i - N1]
            atr = total / N1
        if middle == 0:
            middle = C[i]
        middle = (2 * C[i] + (N - 1) * middle) / (N + 1)
        out[i].update(KC_ATR=atr, KC_ML=middle)
        if i >= 1:
            out[i].update(KC_UB=middle + 2 * atr, KC_LB=middle - 2 * atr)

    # ARBR from running sums; a window without denominator gives 0
    N = p["UDK_ARBR_N"]
    ho = ol = hyc = ycl = 0.0
    for i in range(n):
        ho += H[i] - O[i]
        ol += O[i] - L[i]
        hyc += max(H[i] - pc[i], 0.0)
        ycl += max(pc[i] - L[i], 0.0)
        out[i].update(ARBR_sumHO=ho, ARBR_sumOL=ol, ARBR_sumHYC=hyc, ARBR_sumYCL=ycl)
        if i >= N:
            b = out[i - N]
            mean = avgC(i - N + 1, i)
            num, den = (ho - b["ARBR_sumHO"]) / N, (ol - b["ARBR_sumOL"]) / N
            out[i]["AR"] = 0.0 if negligible(den, mean) else num / den * 100
            num, den = (hyc - b["ARBR_sumHYC"]) / N, (ycl - b["ARBR_sumYCL"]) / N
            out[i]["BR"] = 0.0 if negligible(den, mean) else num / den * 100

    # CR: reference price = previous typical price (the first bar's open); sums not floored
    N = p["UDK_CR_N"]
    p1 = p2 = 0.0
    for i in range(n):
        m = O[0] if i == 0 else (H[i - 1] + L[i - 1] + C[i - 1]) / 3
        if m == 0:
            m = O[i]
        p1 += H[i] - m
        p2 += m - L[i]
        out[i].update(CR_M=m, CR_SumP1=p1, CR_SumP2=p2)
        if i >= N:
            w1, w2 = p1 - out[i - N]["CR_SumP1"], p2 - out[i - N]["CR_SumP2"]
            mean = avgC(i - N + 1, i)
        else:
            w1, w2 = p1, p2
            mean = avgC(0, i)
        if negligible(w2, mean):
            w2 = 1.0
        out[i].update(CR_P1=w1, CR_P2=w2, CR=w1 / w2 * 100)
    for k, key in enumerate(["UDK_CR_N1", "UDK_CR_N2", "UDK_CR_N3", "UDK_CR_N4"], start=1):
        N = p[key]
        for i in range(N - 1, n):
            t = 0.0
            for j in range(i - N + 1, i + 1):
                t += out[j]["CR"]
            out[i]["CR_M%d" % k] = t / N

    # OSC and its exponential average, seeded with the first OSC
    N, N1 = p["UDK_OSC_N"], p["UDK_OSC_N1"]
    ema = 0.0
    for i in range(N, n):
        osc = (C[i] - maC(N, i)) * 100
        ema = osc if i == N else (2 * osc + (N1 - 1) * ema) / (N1 + 1)
        out[i].update(OSC=osc, OSCEMA=ema)

    return out


def random_walk(seed, count, start, decimals, step, flat_at=None, flat_len=0, flat_price=None,
                start_time=1_700_000_000, period=60):
    rnd = random.Random(seed)
    price = start
    rows = []
    for i in range(count):
        t = start_time + i * period
        if flat_at is not None and flat_at <= i < flat_at + flat_len:
            # A price whose (h + l + c) / 3 is not exact in binary, as many are.
            price = flat_price
            q = "%.*f" % (decimals, price)
            rows.append({"u": t, "e": t + period, "o": q, "h": q, "l": q, "c": q})
            continue
        o = price
        moves = [o + rnd.gauss(0, step) for _ in range(4)]
        c = moves[-1]
        h = max([o, c] + moves) + abs(rnd.gauss(0, step / 3))
        l = min([o, c] + moves) - abs(rnd.gauss(0, step / 3))
        if rnd.random() < 0.08:  # some bars open at their low or high
            o = l if rnd.random() < 0.5 else h
        price = c
        fmt = lambda x: "%.*f" % (decimals, x)
        rows.append({"u": t, "e": t + period, "o": fmt(o), "h": fmt(h), "l": fmt(l), "c": fmt(c)})
    return rows


def write(path, params_text, rows):
    bars = [{k: float(r[k]) for k in "ohlc"} for r in rows]
    p = dict(DEFAULTS)
    for key, value in params_text.items():
        p[key] = int(value)
    values = compute(bars, p)
    with open(path, "w") as f:
        f.write("# " + " ".join("%s=%s" % kv for kv in params_text.items()) + "\n")
        f.write(",".join(["u", "e", "o", "h", "l", "c"] + FIELDS) + "\n")
        for r, v in zip(rows, values):
            cells = [str(r["u"]), str(r["e"]), r["o"], r["h"], r["l"], r["c"]]
            cells += [repr(float(v[name])) for name in FIELDS]
            f.write(",".join(cells) + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    # A five-decimal currency pair with the default settings and a stretch of identical bars.
    write(os.path.join(here, "fx_default.csv"), {},
          random_walk(seed=13, count=420, start=1.33337, decimals=5, step=0.0004, flat_at=300, flat_len=40,
                      flat_price=1.33351))
    # A two-decimal crypto price with every period changed, periods of 1 and a period beyond the history.
    custom = {
        "UDK_MA_N1": "1", "UDK_MA_N2": "2", "UDK_MA_N3": "7", "UDK_MA_N4": "30", "UDK_MA_N5": "120", "UDK_MA_N6": "300",
        "UDK_EMA_N1": "1", "UDK_EMA_N2": "3", "UDK_EMA_N3": "8", "UDK_EMA_N4": "40",
        "UDK_BollN": "10", "UDK_BollP": "3", "UDK_SAR_N1": "3", "UDK_SAR_N2": "25",
        "UDK_BBI_N1": "2", "UDK_BBI_N2": "4", "UDK_BBI_N3": "8", "UDK_BBI_N4": "16",
        "UDK_ENE_N": "10", "UDK_ENE_N1": "3", "UDK_ENE_N2": "4", "UDK_KC_N": "12", "UDK_KC_N1": "6",
        "UDK_MACD_N1": "17", "UDK_MACD_N2": "8", "UDK_MACD_N3": "5",
        "UDK_KDJ_N1": "5", "UDK_KDJ_N2": "2", "UDK_KDJ_N3": "4",
        "UDK_RSI_N1": "1", "UDK_RSI_N2": "7", "UDK_RSI_N3": "14", "UDK_ATR_N": "7", "UDK_CCI_N": "9",
        "UDK_BIAS_N1": "1", "UDK_BIAS_N2": "5", "UDK_BIAS_N3": "20", "UDK_numWRN": "5", "UDK_numWRN2": "30",
        "UDK_ARBR_N": "13", "UDK_CR_N": "9", "UDK_CR_N1": "3", "UDK_CR_N2": "6", "UDK_CR_N3": "12", "UDK_CR_N4": "24",
        "UDK_OSC_N": "10", "UDK_OSC_N1": "4",
    }
    write(os.path.join(here, "crypto_custom.csv"), custom,
          random_walk(seed=7, count=260, start=43690.12, decimals=2, step=45.0, flat_at=120, flat_len=25,
                      flat_price=43690.83, period=3600))


if __name__ == "__main__":
    main()
