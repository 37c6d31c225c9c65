c = 0
for i in range(1, 500001):
    if i > 250000:
        c = c + 1
print(c)
